#pragma once

#include <Orvanto/camera/Timer.h>
#include <Orvanto/interaction/Tool.h>

namespace Orvanto {

/// Walks through the scene. The press sends the pointer to a marker low in the view; its offset from there sets the
/// speed and the turn, and the forward and backward keys rise and sink. Walking needs a perspective view: where the
/// engine may not switch to one, the press only shows the warning.
class ORVANTO_API WalkTool : public Tool {
public:
    WalkTool() { SetCursorID(ID_CUR_GDWalk); }

    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;
    bool OnKeyDown(KeyID key) override;
    bool OnKeyUp(KeyID key) override;

    /// Shown when walking is refused. Borrowed.
    DynamicIcon2D* GetWarningHUD() const { return warningHUD; }
    void SetWarningHUD(DynamicIcon2D* icon) { ReplaceMessage(warningHUD, icon); }

    /// Two messages that the tool keeps for its owner to show with `SetViewportHUD`. Borrowed.
    DynamicIcon2D* GetMessageHUD() const { return messageHUD; }
    void SetMessageHUD(DynamicIcon2D* icon) { ReplaceMessage(messageHUD, icon); }
    DynamicIcon2D* GetUpDownHUD() const { return upDownHUD; }
    void SetUpDownHUD(DynamicIcon2D* icon) { ReplaceMessage(upDownHUD, icon); }

    /// A long walk leaves a history element this often. Below one second it leaves only one.
    double GetRewindHistoryInterval() const { return rewindHistoryInterval; }
    void SetRewindHistoryInterval(double seconds) { rewindHistoryInterval = seconds; }

protected:
    /// Where the marker is, in overlay pixels.
    void GetStartPosition(int& x, int& y) const;

    /// The arrow for the direction of the walk, or the plain walk cursor.
    CursorID GetWalkCursorID() const;

private:
    bool IsWalking() const { return GetGesture().Runs(OPERATION_TYPE_FLY); }
    void BeginWalk();
    bool OnWalkKey(KeyID key, bool down);
    void DrawMarker() const;
    void SplitLongWalk();

    DynamicIcon2D* messageHUD = nullptr;
    DynamicIcon2D* warningHUD = nullptr;
    DynamicIcon2D* upDownHUD = nullptr;
    double rewindHistoryInterval = 0;
    Timer recordTimer;
};

} // namespace Orvanto
