// The cube's life: its wiring, what it holds of the renderer's, and its bases.

#include <Orvanto/cube/Facetbox.h>

#include "camera/EngineCalls.h"
#include "camera/ScopedFlag.h"
#include "cube/Basis.h"
#include "cube/Parts.h"
#include "interaction/Viewport.h"

namespace Orvanto {
namespace {

constexpr TextureID cubeImages[] = {
    ID_TEX_FBfacemap,     ID_TEX_FBfacetext, ID_TEX_FBedge,     ID_TEX_FBshadow,   ID_TEX_FBcompass, ID_TEX_FBcompassS,
    ID_TEX_FBcompasstext, ID_TEX_FBhome,     ID_TEX_FBhomeS,    ID_TEX_FBlock,     ID_TEX_FBlockS,   ID_TEX_FBcontext,
    ID_TEX_FBcontextS,    ID_TEX_FBarrows,   ID_TEX_FBarrowsS0, ID_TEX_FBarrowsS1,
};

Cube::Basis WorldBasis(const CameraOperations& engine)
{
    const ApplicationParameters& settings = engine.GetApplicationParameters();
    return {settings.worldFront, settings.worldUp};
}

/// In the standard basis.
Cube::Basis UCSBasis(const CameraOperations& engine)
{
    const ApplicationParameters& settings = engine.GetApplicationParameters();
    return Cube::Basis(settings.ucsFront, settings.ucsUp).Within(WorldBasis(engine));
}

} // namespace

Facetbox::Facetbox()
{
    Facetbox::SetLocation(parameters.location);
    SetSize(parameters.size);
}

Facetbox::~Facetbox()
{
    // The drag, the images and the labels see to themselves.
    stage = Stage::Destroyed;
    StopTransition();
}

void Facetbox::SetOrvanto(CameraOperations* engine)
{
    if (engine != cameraOperations) {
        LetGoOfEverything();
        cameraOperations = engine;
    }
}

void Facetbox::SetRenderer(Renderer* newRenderer)
{
    if (newRenderer != renderer) {
        LetGoOfEverything();
        renderer = newRenderer;
        HoldResources();
    }
}

void Facetbox::SetRewindHistory(RewindHistory* history)
{
    if (history != rewindHistory) {
        LetGoOfEverything();
        rewindHistory = history;
    }
}

bool Facetbox::Create()
{
    if (!renderer) {
        return false;
    }
    stage = Stage::Created;
    pressTaken = false; // A cube that went during a press still takes its release, but a new one was not offered it.
    images.Hold(renderer, cubeImages);
    homeTooltip = renderer->GetStringText(ID_STR_FB_TOOLTIP_HOME);
    lockTooltip = renderer->GetStringText(ID_STR_FB_TOOLTIP_LOCK);
    partTooltip = renderer->GetStringText(ID_STR_FB_TOOLTIP_PART);
    compassTooltip = renderer->GetStringText(ID_STR_FB_TOOLTIP_COMPASS);
    menuTooltip = renderer->GetStringText(ID_STR_FB_TOOLTIP_CONTEXT);
    worldUCSName = renderer->GetStringText(ID_STR_FB_UCS_WORLDSPACE);
    SetActiveUCS(worldUCSName.c_str(), true);
    return true;
}

bool Facetbox::Destroy()
{
    const bool hadRenderer = renderer != nullptr;
    stage = Stage::Destroyed;
    LetGoOfEverything();
    LetGoIfUnusable();
    HoldResources();
    return hadRenderer;
}

/// Makes the images and labels those that the cube's stage and renderer call for, which may be none.
void Facetbox::HoldResources()
{
    UpdateUCSMenuLabel(true);
    if (stage == Stage::Created) {
        images.Hold(renderer, cubeImages);
    } else {
        images.Release();
    }
}

bool Facetbox::IsShown() const
{
    return parameters.visible && CanStartMoves() && renderer && !Viewport(viewportWidth, viewportHeight).IsEmpty();
}

bool Facetbox::IsLockedToSelection() const
{
    return cameraOperations && cameraOperations->GetApplicationParameters().lockToSelection;
}

/// The host hides and disables the cube by writing its parameters, so every event and frame has to look.
void Facetbox::LetGoIfUnusable()
{
    if (!TakesInput()) {
        CancelGesture();
    }
    if (!IsShown()) {
        hoveredPart = activePart = Cube::noPart;
        hoveredOverlayPart = activeOverlayPart = OVERLAY_NONE;
        mouseInRegion = false;
        proximity = 0;
    }
}

/// Leaves nothing running on the engine and the history, so that either can go.
void Facetbox::LetGoOfEverything()
{
    // Whoever is told of these ends must not answer with a new move.
    const ScopedFlag noNewMoves(lettingGo);
    CancelGesture();
    StopTransition();
}

Cube::View Facetbox::ReadView() const
{
    const CameraParameters camera = HostCamera(*cameraOperations);
    const Cube::Basis world = WorldBasis(*cameraOperations);
    return {world.ToLocal(Cube::FiniteUnit(ViewVector(camera))), world.ToLocal(Cube::FiniteUnit(camera.up))};
}

/// The compass shows the frame that the engine works in.
Cube::Basis Facetbox::CompassBasis() const
{
    return cameraOperations->GetApplicationParameters().useWorldFrame ? Cube::Basis() : UCSBasis(*cameraOperations);
}

Vector3 Facetbox::ChangeBasis(const Vector3& front, const Vector3& up, const Vector3& v) const
{
    return Cube::Basis(front, up).ToLocal(v);
}

Vector3 Facetbox::ChangeInverseBasis(const Vector3& front, const Vector3& up, const Vector3& v) const
{
    return Cube::Basis(front, up).FromLocal(v);
}

Vector3 Facetbox::ChangeBasisWorldToStandard(const Vector3& v) const
{
    return cameraOperations ? WorldBasis(*cameraOperations).ToLocal(v) : Vector3();
}

Vector3 Facetbox::ChangeBasisStandardToWorld(const Vector3& v) const
{
    return cameraOperations ? WorldBasis(*cameraOperations).FromLocal(v) : Vector3();
}

void Facetbox::ConvertVectorToWorldSpace(Vector3& v) const
{
    if (cameraOperations) {
        v = UCSBasis(*cameraOperations).FromLocal(v);
    }
}

void Facetbox::ConvertVectorsToWorldSpace(Vector3& a, Vector3& b, Vector3& c) const
{
    for (Vector3* const v : {&a, &b, &c}) {
        ConvertVectorToWorldSpace(*v);
    }
}

} // namespace Orvanto
