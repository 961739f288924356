#pragma once

#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

/// Slides the camera in its view plane, so that the scene point that was grabbed stays under the pointer.
class ORVANTO_API PanTool : public Tool {
public:
    PanTool() { SetCursorID(ID_CUR_GDPan); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
};

} // namespace Orvanto
