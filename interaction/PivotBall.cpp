#include <Orvanto/interaction/PivotBall.h>

#include "camera/EngineCalls.h"
#include "interaction/OverlayPass.h"

#include <Orvanto/camera/Timer.h>

#include <optional>

namespace Orvanto {
namespace {

constexpr int alphaChannel = 3;
constexpr MaterialParams ballMaterial{.color = {0, 1, 0, 1}};
constexpr MaterialParams innerMaterial{.color = {0, 0.25f, 0, 0.5f}};

/// The ball's size as a share of the view's longer side.
constexpr double shareOfView = 0.025;

/// The ball begins to fade when the view has shrunk to this share of the one that it was sized for.
constexpr double fadeStart = 0.25;

/// The label sits above the ball's centre by this share of the ball's size and of its own height.
constexpr double labelLift = 0.25;

std::unique_ptr<ResourceIcon3D> MakeHiddenModel(ModelID model, const MaterialParams& material)
{
    auto icon = std::make_unique<ResourceIcon3D>(model);
    icon->GetMaterial() = material;
    icon->SetVisible(false);
    return icon;
}

void Replace(std::unique_ptr<ResourceIcon3D>& owned, ResourceIcon3D* replacement)
{
    if (replacement && replacement != owned.get()) {
        owned.reset(replacement);
    }
}

/// The size that suits a ball at `position`: none behind a perspective camera.
double FittingSize(const CameraParameters& camera, const Vector3& position)
{
    const Vector2 extent = ViewExtentAt(camera, Math::Max(ViewFrame(camera).DepthOf(position), 0));
    return shareOfView * Math::Max(extent.x, extent.y);
}

/// Where the view's axis lies between two of its sides, from 0 to 1. An orthographic camera may have no angles.
double AxisShare(double before, double after)
{
    return before + after != 0 ? before / (before + after) : 0.5;
}

/// The pixel at the top of a ball, if it is in front of the camera.
std::optional<Vector2> TopOfBall(const Icon3D& ball, const CameraParameters& camera, int width, int height)
{
    const Vector3 local = ViewFrame(camera).ToLocal(ball.GetPosition());
    if (local.z <= 0) {
        return std::nullopt;
    }
    const ViewSlopes slopes(camera);
    const Vector2 half = Viewport(width, height).HalfViewAt(camera, local.z);
    if (half.x == 0 || half.y == 0) {
        return std::nullopt;
    }

    const double x = AxisShare(slopes.left, slopes.right) * (1 + local.x / half.x);
    const double y = AxisShare(slopes.bottom, slopes.top) * (1 + local.y / half.y);
    return Vector2(x * width, (y + labelLift * ball.GetSize() / half.y) * height);
}

} // namespace

class PivotBallHideTimer final : public IntervalTimer {
public:
    explicit PivotBallHideTimer(PivotBall& owner) : owner(owner) {}

    void OnTimer() override
    {
        owner.SetVisible(false);
        RequestRedraw(owner.GetOrvanto());
    }

private:
    PivotBall& owner;
};

PivotBall::PivotBall()
    : ballIcon(MakeHiddenModel(MODEL_PIVOT, ballMaterial)),
      innerIcon(MakeHiddenModel(MODEL_PIVOT_INNER, innerMaterial)),
      hideTimer(std::make_unique<PivotBallHideTimer>(*this))
{}

PivotBall::~PivotBall() = default;

bool PivotBall::Create()
{
    if (!labelIcon) {
        labelIcon = ShareText(renderer, label);
    }
    return renderer != nullptr;
}

bool PivotBall::Destroy()
{
    hideTimer->Stop();
    if (!renderer) {
        return false;
    }
    labelIcon.reset();
    renderer->ApplyTextureUsage();
    return true;
}

void PivotBall::SetRenderer(Renderer* newRenderer)
{
    // An icon is of use only to the renderer that made it.
    if (labelIcon && newRenderer != renderer) {
        labelIcon = ShareText(newRenderer, label);
    }
    renderer = newRenderer;
}

void PivotBall::SetLabel(StringID id)
{
    if (id != label) {
        label = id;
        labelIcon = ShareText(renderer, label);
    }
}

void PivotBall::SetPosition(const Vector3& position)
{
    ballIcon->SetPosition(position);
}

const Vector3& PivotBall::GetPosition() const
{
    return ballIcon->GetPosition();
}

double PivotBall::GetSize() const
{
    return ballIcon->GetSize();
}

void PivotBall::SetVisible(bool visible)
{
    hideTimer->Stop();
    ballIcon->SetVisible(visible);
}

bool PivotBall::Hide(double delay)
{
    if (!IsVisible()) {
        return false;
    }
    const bool lingers = delay > 0 && hideTimer->Start(delay, false);
    if (!lingers) {
        SetVisible(false);
    }
    return true;
}

void PivotBall::SetPivotIcons(ResourceIcon3D* ball, ResourceIcon3D* inner)
{
    Replace(ballIcon, ball);
    Replace(innerIcon, inner);
}

void PivotBall::UpdateSize(const CameraParameters& camera)
{
    const double size = FittingSize(camera, ballIcon->GetPosition());
    ballIcon->SetSize(std::isfinite(size) ? size : 0);
}

void PivotBall::UpdateOpacity(const CameraParameters& camera)
{
    const double size = ballIcon->GetSize();
    const double shareLeft = size > epsilon ? FittingSize(camera, ballIcon->GetPosition()) / size : 0;
    ballIcon->GetMaterial().color[alphaChannel] = static_cast<float>(Math::EaseClamp(shareLeft, 0, fadeStart));
}

void PivotBall::UpdateLabelPosition(const CameraParameters& camera, int viewportWidth, int viewportHeight)
{
    const Vector2 size(labelIcon->GetWidth(), labelIcon->GetHeight());
    const Vector2 offScreen = -size;
    const std::optional<Vector2> top = TopOfBall(*ballIcon, camera, viewportWidth, viewportHeight);
    const bool placed = top && std::isfinite(top->x) && std::isfinite(top->y);
    labelIcon->SetPosition(placed ? *top + Vector2(0, labelLift * size.y) : offScreen);
}

void PivotBall::DrawBall(const CameraParameters& camera, const Box2& viewport)
{
    if (const OverlayPass pass{*renderer, viewport, camera, Renderer::RENDER_MODE_IN_SCENE}) {
        // The core comes once without regard to depth, so that a pivot inside an object still shows.
        for (const RenderFlags flags : {RENDER_FLAGS_TRANSLUCENT, RENDER_FLAGS_FILLED}) {
            innerIcon->GetMaterial().renderFlags = flags;
            renderer->RenderIcon3D(innerIcon.get());
        }
        renderer->RenderIcon3D(ballIcon.get());
    }
}

void PivotBall::Draw()
{
    if (!IsVisible() || !cameraOperations || !renderer) {
        return;
    }
    const CameraParameters& camera = cameraOperations->GetCameraParameters();
    const Viewport viewport(*cameraOperations);

    ballIcon->SetPosition(camera.pivot);
    innerIcon->SetPosition(camera.pivot);
    innerIcon->SetSize(ballIcon->GetSize());
    UpdateOpacity(camera);
    innerIcon->GetMaterial().color[alphaChannel] =
        innerMaterial.color[alphaChannel] * ballIcon->GetMaterial().color[alphaChannel];

    // Everything is in place, and the host has adjusted the label's view, before the first pass opens.
    if (labelIcon) {
        UpdateLabelPosition(camera, viewport.width, viewport.height);
    }
    DrawBall(camera, viewport.Box());
    if (labelIcon) {
        if (const OverlayPass pass{*renderer, viewport, camera}) {
            renderer->RenderDynamicIcon2D(labelIcon.get());
        }
    }
}

} // namespace Orvanto
