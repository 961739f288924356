#pragma once

#include <Orvanto/interaction/RendererHandles.h>

#include <memory>

namespace Orvanto {

class CameraOperations;
class PivotBallHideTimer;

/// Marks the centre of rotation while the user orbits or zooms: a ball at the camera's pivot, with a word above it.
///
///     ball.SetPosition(camera.pivot);
///     ball.UpdateSize(camera);
///     ball.SetVisible(true);
///     ball.Hide(0.5);  // lingers for half a second
class ORVANTO_API PivotBall {
public:
    PivotBall();
    PivotBall(const PivotBall&) = delete;
    PivotBall& operator=(const PivotBall&) = delete;
    virtual ~PivotBall();

    /// Obtains the label's icon. False without a renderer.
    virtual bool Create();

    /// Cancels a delayed hide and returns the label's icon. False without a renderer.
    virtual bool Destroy();

    /// `Draw` moves the ball to the camera's pivot, but `UpdateSize` takes it where it is.
    virtual void SetPosition(const Vector3& position);
    virtual const Vector3& GetPosition() const;

    /// In scene units.
    virtual double GetSize() const;

    /// Also cancels a delayed hide.
    virtual void SetVisible(bool visible);
    bool IsVisible() const { return ballIcon->IsVisible(); }

    /// Hides the ball after `delay` seconds. False when it is not shown.
    virtual bool Hide(double delay);

    /// Makes the ball a fortieth of the view. It then keeps its size in the scene, and fades as the camera comes close.
    virtual void UpdateSize(const CameraParameters& camera);

    /// Takes over the two icons, with their position, size and visibility. A null keeps the present one.
    virtual void SetPivotIcons(ResourceIcon3D* ball, ResourceIcon3D* inner);

    /// To be called while the scene's depth is still there.
    virtual void Draw();

    /// One of the `ID_STR_GD_LBL_BALL_` strings.
    void SetLabel(StringID id);
    StringID GetLabel() const { return label; }

    void SetOrvanto(CameraOperations* engine) { cameraOperations = engine; }
    CameraOperations* GetOrvanto() const { return cameraOperations; }
    void SetRenderer(Renderer* newRenderer);
    Renderer* GetRenderer() const { return renderer; }

private:
    virtual void UpdateLabelPosition(const CameraParameters& camera, int viewportWidth, int viewportHeight);
    virtual void UpdateOpacity(const CameraParameters& camera);
    void DrawBall(const CameraParameters& camera, const Box2& viewport);

    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    std::unique_ptr<ResourceIcon3D> ballIcon;
    std::unique_ptr<ResourceIcon3D> innerIcon;
    StringID label = ID_STR_GD_LBL_BALL_PIVOT;
    SharedText labelIcon;
    std::unique_ptr<PivotBallHideTimer> hideTimer;
};

} // namespace Orvanto
