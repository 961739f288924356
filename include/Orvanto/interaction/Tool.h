#pragma once

#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/interaction/Uncopied.h>

namespace Orvanto {

/// Turns a press, a drag and a release into a camera move. The facade drives the tools that are registered with it;
/// a host may also drive one itself:
///
///     OrbitTool tool;
///     tool.SetOrvanto(&engine);
///     tool.SetRenderer(&renderer);
///     tool.SetRewindHistory(&history);  // optional, as is the pivot ball
///
///     tool.OnMouseDown(x, y);  // and OnMouseMove, OnMouseUp and the keys, as they come
///     tool.OnDraw();           // once a frame, after the engine's step
///
/// Positions are overlay pixels, y upward from the bottom edge. A handler gives true when it consumed the event.
///
/// A tool borrows all that it is given. Its gesture is cut short by `Deactivate`, by its destruction, and by giving it
/// another engine, renderer, history or ball; one of these must come before any of those four is deleted.
/// A copy has the wiring and the options, and is idle.
class ORVANTO_API Tool {
public:
    Tool(const Tool&) = default;
    Tool& operator=(const Tool&) = default;
    virtual ~Tool();

    virtual void SetOrvanto(CameraOperations* engine);
    virtual void SetRenderer(Renderer* newRenderer);
    virtual void SetRewindHistory(RewindHistory* history);

    /// Draws the messages and asks for the cursor. It is also here that a tool sees its animated move end.
    virtual void OnDraw();

    /// The pointer handlers of this class only take note, and consume everything while the tool animates.
    virtual bool OnMouseMove(int x, int y);

    /// `delta` is 120 a notch, positive away from the user.
    virtual bool OnMouseWheel(int x, int y, int delta);
    virtual bool OnMouseDown(int x, int y);
    virtual bool OnMouseUp(int x, int y);
    virtual bool OnKeyDown(KeyID key);
    virtual bool OnKeyUp(KeyID key);

    virtual void Activate() {}

    /// Safe at any moment, also without `Activate`. A drag or animated move stops where it is: its operation ends, its
    /// settings go back and its history record closes. The button and the keys then count as released.
    virtual void Deactivate();

    CameraOperations* GetOrvanto() const { return cameraOperations; }
    Renderer* GetRenderer() const { return renderer; }
    RewindHistory* GetRewindHistory() const { return rewindHistory; }
    PivotBall* GetPivotBall() const { return pivotBall; }
    void SetPivotBall(PivotBall* ball);

    CursorID GetCursorID() const { return cursorID; }

    /// A label that follows the pointer. Set null before the icon goes.
    DynamicIcon2D* GetMouseHUD() const { return mouseHUD; }
    void SetMouseHUD(DynamicIcon2D* icon) { mouseHUD = icon; }

    /// A message near the bottom edge. Set null before the icon goes.
    DynamicIcon2D* GetViewportHUD() const { return viewportHUD; }
    void SetViewportHUD(DynamicIcon2D* icon) { viewportHUD = icon; }

    int GetMouseX() const { return mouseX; }
    int GetMouseY() const { return mouseY; }
    int GetMouseDownX() const { return mouseDownX; }
    int GetMouseDownY() const { return mouseDownY; }
    bool IsMouseDown() const { return mouseDown; }

    /// Whether the pointer has left the dead zone since the last press. It still tells after the release.
    bool WasMouseDragged() const { return mouseDragged; }
    bool IsMouseDragging() const { return mouseDown && mouseDragged; }

    /// How many pixels along either axis a click may stray.
    int GetMouseDragDeadZone() const { return mouseDragDeadZone; }
    void SetMouseDragDeadZone(int pixels) { mouseDragDeadZone = pixels; }

    bool IsShiftKeyDown() const { return shiftKeyDown; }
    bool IsCtrlKeyDown() const { return ctrlKeyDown; }

    /// The user is steering.
    bool IsOperating() const { return activity->operating; }

    /// A move that the tool began is playing.
    bool IsAnimating() const { return activity->animating; }

    /// Whether a pointer that leaves the viewport should come back in at the opposite edge.
    bool WantCursorWrapping() const { return wrapCursor && IsOperating(); }

protected:
    Tool() = default;

    void SetCursorID(CursorID id) { cursorID = id; }
    void SetViewHUDOffset(const Vector2& offset) { viewHUDOffset = offset; }
    void SetOperating(bool operating) { activity->operating = operating; }
    void SetAnimating(bool animating) { activity->animating = animating; }
    void SetDrawOnlyWhileOperating(bool only) { drawOnlyWhileOperating = only; }
    void SetWrapCursor(bool wrap) { wrapCursor = wrap; }

    /// All that this class's own handlers do, for an override to begin with. They give true while the tool animates.
    bool NoteMove(int x, int y);
    bool NotePress(int x, int y);
    bool NoteRelease(int x, int y);

    /// All that this class's own `OnDraw` does.
    void DrawMessagesAndCursor();

    /// Whatever a tool takes hold of through this is given back by `EndGesture`.
    Gesture& GetGesture() { return activity->gesture; }
    const Gesture& GetGesture() const { return activity->gesture; }

    bool IsWired() const { return cameraOperations && renderer; }

    /// Starts operating. False without an engine.
    bool BeginGesture();

    /// Goes from operating to animating, with the shot that was just begun.
    void AdoptShot();

    /// For `OnDraw`: keeps the history up to date, and ends the gesture once its animation is over.
    void FollowGesture();

    /// Leaves the tool neither operating nor animating.
    void EndGesture();

    /// A whole move handler and a whole release handler, for a tool that only steers an operation.
    bool DragOperation(OperationType type, int x, int y);
    bool EndOnRelease(int x, int y);

    /// Stores a message that the tool may show, and stops showing the one that it replaces.
    void ReplaceMessage(DynamicIcon2D*& message, DynamicIcon2D* icon);

private:
    struct Activity {
        Gesture gesture;
        bool operating = false;
        bool animating = false;
    };

    template <typename T>
    void Rewire(T*& wire, T* object);

    void NoteKey(KeyID key, bool down);

    // First, so that an assignment ends the gesture before it changes anything else.
    Uncopied<Activity> activity;

    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    RewindHistory* rewindHistory = nullptr;
    CursorID cursorID = ID_CUR_NONE;
    bool wrapCursor = true;
    DynamicIcon2D* mouseHUD = nullptr;
    DynamicIcon2D* viewportHUD = nullptr;
    PivotBall* pivotBall = nullptr;
    int mouseX = -1;
    int mouseY = -1;
    int mouseDownX = 0;
    int mouseDownY = 0;
    bool mouseDown = false;
    bool mouseDragged = false;
    int mouseDragDeadZone = 0;
    bool shiftKeyDown = false;
    bool ctrlKeyDown = false;
    bool drawOnlyWhileOperating = true;
    Vector2 viewHUDOffset;
};

} // namespace Orvanto
