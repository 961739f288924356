#pragma once

#include <Orvanto/camera/CameraParameters.h>
#include <Orvanto/camera/Identifiers.h>

namespace Orvanto {

class ApplicationParameters;
class CameraOperations;

/// One interactive camera motion in progress. The engine makes it, feeds it input, steps it once a frame and deletes
/// it; an operation changes only the camera that it is handed. Widgets ask the engine for it to show its state:
///
///     engine.BeginOperation(OPERATION_TYPE_ZOOM, x, y);
///     const auto* zoom = static_cast<const ZoomOperation*>(engine.GetActiveOperation(OPERATION_TYPE_ZOOM));
///     slider.Show(zoom->GetZoomLimitRatio());
///
/// Cursor positions are viewport pixels, y downward from the top edge, and may lie anywhere. Drags are measured in
/// window units, in which the viewport is 1 wide and 1 high.
class ORVANTO_API Operation {
public:
    /// A new operation, which the caller owns. Null for a value that names no single type, and without memory.
    static Operation* CreateOperation(OperationType type);

    Operation(const Operation&) = default;
    Operation& operator=(const Operation&) = default;
    virtual ~Operation() = default;

    /// Starts at a cursor position, from the camera that `engine` last read. The engine is borrowed.
    virtual void InitOperation(int x, int y, const CameraOperations* engine);

    /// Moves `camera` for a frame of `dt` seconds.
    virtual void PerformOperation(double dt, CameraParameters& camera) = 0;

    virtual void UpdateCursor(int x, int y);

    /// Six-axis input, along and about the camera's right, up and view axes. It acts in every frame until the next
    /// input. A vector that is not finite counts as zero.
    virtual void Update3DControllerInput(Vector3 translation, Vector3 rotation);

    /// Has six-axis input steer in place of the cursor, where the kind of operation takes it.
    virtual void Set3DControllerOperation(bool sixAxis);
    bool Is3DControllerOperation() const { return is3DControllerOperation; }

    /// Notes the state of `ID_KEY_MOVE_FORWARD` and `ID_KEY_MOVE_BACKWARD`, and of no other key.
    void UpdateKey(KeyID key, bool down);

    /// Closes a frame: the next frame's drag counts from where the cursor is now.
    void UpdatePreviousCursor()
    {
        previousX = cursorX;
        previousY = cursorY;
    }

    /// A combined operation shares the camera with others, so it steps on from the latest camera instead of working
    /// from the one it started with.
    void SetCombined(bool isCombined) { combined = isCombined; }
    bool IsCombined() const { return combined; }

protected:
    Operation() = default;

    /// The unit direction in which to rise: the world's up while `flyPlanarMotion` is set, else the camera's.
    virtual Vector3 GetUpDirection() const;

    /// From pixels to window units. An empty viewport gives 0.
    void ConvertCoordsToWindow(int dx, int dy, double& x, double& y) const;
    Vector2 InWindowUnits(const Vector2& pixels) const;

    /// The cursor's travel in this frame and since the start, in pixels and in window units.
    Vector2 FramePixels() const { return Vector2(cursorX, cursorY) - Vector2(previousX, previousY); }
    Vector2 TotalPixels() const { return Vector2(cursorX, cursorY) - Vector2(startX, startY); }
    Vector2 FrameDrag() const { return InWindowUnits(FramePixels()); }
    Vector2 TotalDrag() const { return InWindowUnits(TotalPixels()); }

    /// The six-axis input in force.
    Vector3 LatestTranslation() const { return translation3D - previousTranslation3D; }
    Vector3 LatestRotation() const { return rotation3D - previousRotation3D; }

    /// This frame's input for a sideways and a vertical turn: the drag, or the six-axis rotation that stands for it.
    Vector2 FrameTurnInput() const;

    /// What the engine holds. Without an engine these are the defaults.
    const ApplicationParameters& Settings() const;
    const CameraParameters& EngineCamera() const;
    Vector3 WorldUp() const;
    Vector3 WorldFront() const;

    /// Has the engine bring the scene bounds in its settings up to date.
    void RecalculateSceneBounds() const;

    int cursorX = 0;
    int cursorY = 0;
    int startX = 0;
    int startY = 0;
    int previousX = 0; ///< The cursor at the end of the previous frame.
    int previousY = 0;
    bool moveForwardKeyDown = false;
    bool moveBackwardKeyDown = false;
    Vector3 translation3D; ///< The sum of all six-axis input.
    Vector3 rotation3D;
    Vector3 previousTranslation3D; ///< That sum before the latest input.
    Vector3 previousRotation3D;
    const CameraOperations* cameraOperations = nullptr;
    bool combined = false;
    bool is3DControllerOperation = false;
};

} // namespace Orvanto
