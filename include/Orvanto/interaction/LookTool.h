#pragma once

#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

/// Turns the view about the eye as the pointer is dragged.
class ORVANTO_API LookTool : public Tool {
public:
    LookTool() { SetCursorID(ID_CUR_GDLook); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;

    bool GetInvertVerticalAxis() const { return invertVerticalAxis; }
    void SetInvertVerticalAxis(bool invert) { invertVerticalAxis = invert; }

    /// Keeps the horizon level.
    bool GetAlignUpDirection() const { return alignUpDirection; }
    void SetAlignUpDirection(bool align) { alignUpDirection = align; }

private:
    bool invertVerticalAxis = false;
    bool alignUpDirection = true;
};

/// Looks around, and meanwhile glides with the four move keys. Only a key pressed during the drag counts.
class ORVANTO_API LookMoveTool : public LookTool {
public:
    bool OnMouseDown(int x, int y) override;
    bool OnKeyDown(KeyID key) override;
    bool OnKeyUp(KeyID key) override;

    /// Takes effect with the next key.
    double GetSpeedFactor() const { return speedFactor; }
    void SetSpeedFactor(double factor) { speedFactor = factor; }

protected:
    /// Hands the held keys to the slide operation.
    void UpdateSlide();

private:
    bool* MoveFlagOf(KeyID key);
    bool OnMoveKey(KeyID key, bool down);

    double speedFactor = 1;
    bool moveRight = false;
    bool moveLeft = false;
    bool moveForward = false;
    bool moveBackward = false;
};

} // namespace Orvanto
