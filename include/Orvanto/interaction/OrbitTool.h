#pragma once

#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

/// Turns the camera about its pivot as the pointer is dragged, and shows the pivot ball meanwhile.
class ORVANTO_API OrbitTool : public Tool {
public:
    OrbitTool() { SetCursorID(ID_CUR_GDOrbit); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;

    /// Orbits as a turntable, which keeps the scene upright. Otherwise the scene tumbles freely.
    bool GetPreserveSceneUp() const { return preserveSceneUp; }
    void SetPreserveSceneUp(bool preserve) { preserveSceneUp = preserve; }

    /// Orbits only about the world's up axis, and ignores vertical motion.
    bool GetConstrained() const { return constrained; }
    void SetConstrained(bool constrain) { constrained = constrain; }

private:
    bool preserveSceneUp = true;
    bool constrained = false;
};

} // namespace Orvanto
