#pragma once

#include <Orvanto/cube/FacetboxParameters.h>
#include <Orvanto/interaction/Gesture.h>
#include <Orvanto/interaction/ObserverSet.h>

#include <bitset>
#include <string>

namespace Orvanto {

class Facetbox;

namespace Cube {
class Basis;
struct Corner;
struct Quad;
struct View;
} // namespace Cube

/// Hears what the user does with a cube, once it has been given to `Facetbox::AddObserver`. A notification may call any
/// of the cube's operations. Each `part` is a `Facetbox::ObserverPart`.
class ORVANTO_API FacetboxObserver {
public:
    virtual ~FacetboxObserver() = default;

    /// Before the cube acts on the click.
    virtual void OnPartClicked(int part) = 0;

    /// Before the orbit begins.
    virtual void OnDragStarted(int part) = 0;

    /// After the orbit has ended, by a release or in any other way.
    virtual void OnDragEnded() = 0;

    virtual void OnLocationChanged(FacetboxParameters::Location location) = 0;

    Facetbox* GetFacetbox() const { return facetbox; }

protected:
    explicit FacetboxObserver(Facetbox* facetbox) : facetbox(facetbox) {}

private:
    Facetbox* facetbox;
};

/// Tells a cube that the move which it started is over.
class ORVANTO_API FacetboxTransitionShotObserver : public ShotObserver {
public:
    explicit FacetboxTransitionShotObserver(Facetbox* facetbox) : facetbox(facetbox) {}

    void OnEndShot(Shot* shot, CameraParameters& camera) override;

private:
    Facetbox* facetbox;
};

/// The orientation cube. From a corner of the viewport it shows which way the camera looks. A click on one of its 6
/// faces, 12 edges and 8 corners turns the view there, and a drag orbits. Around it lie a few buttons and, if wanted, a
/// compass and the name of the user coordinate system (UCS).
///
/// `ViewManager::SetFacetbox` does all of this for a host:
///
///     cube.SetOrvanto(&engine);
///     cube.SetRenderer(&renderer);
///     cube.Create();
///     cube.SetViewportSize(width, height);
///
///     cube.OnMouseMove(x, y);                            // for each move, both
///     cube.SetViewportMousePosition(x, height - 1 - y);
///     cube.Draw();                                       // for each frame
///
/// **Pixels** are the overlay's, y upward from the bottom edge. **Directions** are in the *standard basis*: x is the
/// world's front, y its up, and z front × up, which points out of the left face.
///
/// **Geometry parts** are numbered as the first 26 of `ObserverPart`. Then come the compass letters, 26 to 29, and the
/// marks at which its ring is grabbed, 30 to 57. An arrow counts as the face that it points at. -1 is no part.
///
/// A cube that is hidden or destroyed, or lacks an engine, a renderer or a viewport, draws nothing, takes no input and
/// has nothing under the pointer.
class ORVANTO_API Facetbox {
public:
    enum OverlayPart : std::int32_t {
        OVERLAY_NONE = -1,
        OVERLAY_ROTATE_COUNTER_CLOCKWISE = 0, ///< At the bottom right and the top left the two look and act mirrored.
        OVERLAY_ROTATE_CLOCKWISE = 1,
        OVERLAY_HOME = 2,
        OVERLAY_LOCK = 3,
        OVERLAY_CONTEXT_MENU = 4,
        OVERLAY_UCS_MENU = 5,
    };

    enum ObserverPart : std::int32_t {
        PART_NONE = -1,
        PART_BACK = 0,
        PART_FRONT = 1,
        PART_BOTTOM = 2,
        PART_TOP = 3,
        PART_RIGHT = 4,
        PART_LEFT = 5,
        PART_BACK_BOTTOM = 6,
        PART_BACK_TOP = 7,
        PART_FRONT_BOTTOM = 8,
        PART_FRONT_TOP = 9,
        PART_RIGHT_BOTTOM = 10,
        PART_LEFT_BOTTOM = 11,
        PART_RIGHT_TOP = 12,
        PART_LEFT_TOP = 13,
        PART_BACK_RIGHT = 14,
        PART_FRONT_RIGHT = 15,
        PART_BACK_LEFT = 16,
        PART_FRONT_LEFT = 17,
        PART_BACK_RIGHT_BOTTOM = 18,
        PART_BACK_LEFT_BOTTOM = 19,
        PART_BACK_RIGHT_TOP = 20,
        PART_BACK_LEFT_TOP = 21,
        PART_FRONT_RIGHT_BOTTOM = 22,
        PART_FRONT_LEFT_BOTTOM = 23,
        PART_FRONT_RIGHT_TOP = 24,
        PART_FRONT_LEFT_TOP = 25,
        PART_ARROW_BACK = 26,
        PART_ARROW_FRONT = 27,
        PART_ARROW_BOTTOM = 28,
        PART_ARROW_TOP = 29,
        PART_ARROW_RIGHT = 30,
        PART_ARROW_LEFT = 31,
        PART_OVERLAY_ROTATE_COUNTER_CLOCKWISE = 32,
        PART_OVERLAY_ROTATE_CLOCKWISE = 33,
        PART_OVERLAY_HOME = 34,
        PART_OVERLAY_LOCK = 35,
        PART_OVERLAY_CONTEXT_MENU = 36,
        PART_COMPASS_LETTER_0 = 37, ///< West
        PART_COMPASS_LETTER_1 = 38, ///< East
        PART_COMPASS_LETTER_2 = 39, ///< North
        PART_COMPASS_LETTER_3 = 40, ///< South
        PART_COMPASS_RING = 41,
    };

    Facetbox();
    Facetbox(const Facetbox&) = delete;
    Facetbox& operator=(const Facetbox&) = delete;

    /// Gives back what `Destroy` would, but tells no observer.
    virtual ~Facetbox();

    // Wiring. All three are borrowed, and may be null. Replacing one ends a drag or a transition first.

    virtual void SetOrvanto(CameraOperations* engine);

    /// A cube that has been created moves its images and labels over to the new renderer.
    virtual void SetRenderer(Renderer* newRenderer);
    virtual void SetRewindHistory(RewindHistory* history);

    /// Loads the images and texts, without which nothing is drawn, and makes the world's the active UCS. False without
    /// a renderer.
    virtual bool Create();

    /// Ends a drag or a transition, and returns the images and labels. False without a renderer.
    virtual bool Destroy();

    /// False for null.
    bool AddObserver(FacetboxObserver* observer) { return observers.Add(observer); }
    void RemoveObserver(FacetboxObserver* observer) { observers.Remove(observer); }

    // Layout

    FacetboxParameters& GetParameters() { return parameters; }
    const FacetboxParameters& GetParameters() const { return parameters; }

    /// Also applies the location, the size and the visibility in the parameters at once.
    void SetViewportSize(int width, int height);
    void SetScaleFactor(float factor);

    /// The side of the cube's own view without the compass, in pixels.
    int GetScreenSize() const { return screenSize; }

    /// The room that the cube needs in its corner, with its compass and its label.
    void GetRegionSize(int& width, int& height) const;

    /// The name on the label. Null counts as empty.
    void SetActiveUCS(const wchar_t* name, bool refresh);

    /// Valid until the name changes.
    const wchar_t* GetActiveUCS() const { return activeUCS.c_str(); }

    // Drawing and input

    virtual void Draw();

    /// Finds what lies under the pointer. Here alone `y` counts downward from the top edge.
    void SetViewportMousePosition(int x, int y);

    /// True while the cube is being dragged.
    virtual bool OnMouseMove(int x, int y);

    /// True on a part or a button, unless a shot is running.
    virtual bool OnLeftMouseDown(int x, int y);

    /// True when the press was.
    virtual bool OnLeftMouseUp(int x, int y);

    /// Forgets a press, so that no click comes of it, and ends a drag as its release would. A transition plays on.
    void CancelGesture();

    // Commands

    /// Has the host open the cube's context menu. False unless the pointer is on the cube and no shot is running.
    virtual bool OpenMenu();

    /// Has the host open its menu of coordinate systems, if the pointer is on the label.
    virtual void OpenUCSMenu();

    virtual void GoToHomeView();

    /// Makes fits and clicks frame what is selected now, whatever is selected later. With `toggle`, undoes a lock.
    void LockToCurrentSelection(bool toggle);

    /// Takes the roll out of the camera, if `keepUpDirection` is set.
    void AlignToOrbitUpDirection();

    // What lies under the pointer. While a shot runs, the *active* button is none and the active name stays the same.

    /// Picks at any pixel.
    bool IsPointInBounds(int x, int y);

    int GetActiveGeometryPart() const;
    int GetActiveOverlayPart() const;

    /// Of a face, an edge, a corner or a compass letter. Otherwise zero.
    Vector3 GetActivePartDirection() const;

    /// In English, such as "Front Top" or "Home". Empty for the parts that have none.
    std::string GetActivePartName() const;

    /// Empty when there is none.
    const std::wstring& GetTooltip() const;

    bool IsDragActive() const { return dragActive; }
    bool IsMouseInRegion() const;
    bool IsMouseOnGeometryPart() const; ///< The cube or a compass letter.
    bool IsMouseOnCompassPart() const;  ///< A letter or the ring.
    bool IsMouseOnOverlayPart() const;
    bool IsMouseOnViewableOverlayPart() const; ///< Also while a shot runs.
    bool IsMouseOnContextMenuPart() const { return GetActiveOverlayPart() == OVERLAY_CONTEXT_MENU; }
    bool IsMouseOnUCSMenu() const { return GetActiveOverlayPart() == OVERLAY_UCS_MENU; }
    bool IsMouseOnPart() const { return IsMouseOnGeometryPart() || IsMouseOnOverlayPart(); }

    // The view. A part's direction points out of the cube, and each of its components is -1, 0 or 1.

    /// The face, edge or corner that is turned most directly to the viewer.
    int GetClosestGeometryPart() const { return closestPart; }
    Vector3 GetClosestViewDirection() const { return GetGeometryPartDirection(closestPart); }

    /// Whether the camera looks exactly at that part, and whether that is so and the part is a face.
    bool ViewOnPartAxis() const;
    bool ViewOnPrincipalAxis() const;

    /// Zero and -1 for anything but a face, an edge or a corner.
    Vector3 GetGeometryPartDirection(int part) const;
    int GetGeometryPartIndex(const Vector3& direction) const;

protected:
    using Material = Renderer::MaterialParams;

    /// Catches up with the camera, the pointer and the parameters. With `refresh`, asks for a redraw if that shows.
    virtual void Update(bool refresh);

    /// They bracket each animated move, and open and close its history record.
    virtual void OnTransitionStarted();
    virtual void OnTransitionEnded();

    /// Each applies the value in the parameters, whatever its argument.
    virtual void SetLocation(FacetboxParameters::Location location);
    void SetSize(FacetboxParameters::Size size);

    // From here on `view` and `up` are the unit axes of the host's camera.

    /// The two halves of `Update`: the parts under the pointer, then all else. Each says whether the picture changes.
    bool UpdateSelection(const Vector3& view, const Vector3& up);
    bool UpdateState(const Vector3& view, const Vector3& up);

    int GetSelectionGeometry(const Vector3& view, const Vector3& up, const Vector2& mouse);
    int GetSelectionOverlay(const Vector3& view, const Vector3& up, const Vector2& mouse);
    int GetFacetboxPartForObserver() const;

    /// The box and the camera of the cube's own pass, and of the buttons'.
    void GetPerspectiveCamera(Box2& box, CameraParameters& camera, const Vector3& view, const Vector3& up) const;
    void GetOverlayCamera(Box2& box, CameraParameters& camera, const Vector3& view, const Vector3& up) const;

    /// Acts on what lies under the pointer. True when that moves the camera.
    bool StartTransition();

    /// Finds which way each of the pointer's axes must turn the compass for the grabbed mark to follow it.
    void CalculateDirectionOfRotation();

    /// From the world into the basis of a front and an up, and back.
    Vector3 ChangeBasis(const Vector3& front, const Vector3& up, const Vector3& v) const;
    Vector3 ChangeInverseBasis(const Vector3& front, const Vector3& up, const Vector3& v) const;

    /// Zero without an engine.
    Vector3 ChangeBasisWorldToStandard(const Vector3& v) const;
    Vector3 ChangeBasisStandardToWorld(const Vector3& v) const;

    /// From the basis of the UCS into the standard one.
    void ConvertVectorToWorldSpace(Vector3& v) const;
    void ConvertVectorsToWorldSpace(Vector3& a, Vector3& b, Vector3& c) const;

    void DrawGeometry(const Vector3& view, const Vector3& up);
    void DrawOverlay(const Vector3& view, const Vector3& up);
    void UpdateUCSMenuLabel(bool refresh);

    // Shapes. Each goes into the open pass or, with `selection`, into the running pick, where it needs no material.

    /// A face, an edge or a corner. A face comes with its arrow.
    void DrawCubePart(const Material* material, const Vector3& view, const Vector3& direction, bool selection, int id);

    /// The arrow beside a face, if it shows. The first takes a unit direction, the second any.
    void DrawBoxArrow(const Material* material, const Vector3& view, const Vector3& normal, bool selection, int id);
    void DrawArrowPart(const Material* material, const Vector3& view, const Vector3& direction, bool selection, int id);

    void DrawCompassPart(const Material* material, const Vector3& view, const Vector3& direction, int id,
                         bool selection);
    void DrawOverlayPart(const Material* material, int button, bool selection);
    void DrawUCSMenu(DynamicIcon2D* label, int id, bool selection);

    /// The rectangle of the image from `lower` to `upper` runs along the two half axes.
    void DrawQuad(const Material* material, const Vector3& center, const Vector3& halfU, const Vector3& halfV,
                  const Vector2& lower, const Vector2& upper, bool selection, int id);

    /// The sides of a block that lie on the cube's surface.
    void DrawBox(const Material* material, const float* min, const float* max, bool plain, bool selection,
                 int id) const;

    /// The ring's marks are picked but never drawn.
    void DrawVertexArray(unsigned count, const float* vertices, const float* texCoords, const Material* material,
                         bool selection, int id) const;

    /// Writes the corners of a part's block, three floats each.
    void GetPartBound(const Vector3& view, const Vector3& direction, bool selection, float* min, float* max) const;

    /// Writes what `DrawBox` draws, up to 24 vertices. The image is the atlas of the faces or, if `plain`, runs once
    /// along each edge. `texCoords` may be null.
    void GetPartVertexArray(const float* min, const float* max, bool plain, float* vertices, float* texCoords,
                            unsigned& count) const;

private:
    friend class FacetboxTransitionShotObserver;

    enum class Stage {
        New,
        Created,
        Destroyed
    };

    bool CanStartMoves() const { return cameraOperations && stage != Stage::Destroyed && !lettingGo; }
    bool IsShown() const;
    bool TakesInput() const { return IsShown() && !parameters.disabled; }
    bool IsLockedToSelection() const;
    void LetGoIfUnusable();
    void LetGoOfEverything();
    void HoldResources();

    Cube::View ReadView() const;
    Cube::Basis CompassBasis() const;
    Cube::Corner GetCorner() const;
    void FindClosestPart(const Vector3& view);
    void MeasureProximity();

    void BeginDrag(int x, int y);
    void BorrowTurnSettings(bool onCompass);
    void BorrowOrbitAxis(bool onCompass);
    void BorrowCompassAxis();
    void FeedDrag(int x, int y);

    bool PressButton(int button);
    ViewAlignShotParameters AlignRequest(int part) const;
    ViewAlignShotParameters LetterRequest(int letter) const;
    template <typename Request>
    void BeginTransition(const Request& request);
    void StopTransition();
    bool CanOpenMenu() const;
    template <typename Opening>
    void RunMenu(const Opening& open);

    Material MaterialOf(const float (&color)[3], float alpha, TextureID image, RenderFlags flags) const;
    int HighlightedPart() const;
    int TintedPart() const;
    void DrawBlock(const Material& material, const Vector3& view, int part);
    void DrawBody(const Vector3& view);
    void DrawCompass(const Vector3& view);
    void DrawOutlines(const Vector3& view);
    void DrawLabels(const Vector3& view);
    void DrawCompassParts(const Material* material, int first, int end, int skipped, bool selection) const;
    void DrawShape(const Material* material, const Cube::Quad& quad, bool selection, int id) const;
    bool IsButtonShown(int button) const;
    bool HasSecondLabelLine() const;

    FacetboxParameters parameters;
    Stage stage = Stage::New;
    bool lettingGo = false;
    CameraOperations* cameraOperations = nullptr;
    Renderer* renderer = nullptr;
    RewindHistory* rewindHistory = nullptr;
    ObserverSet<FacetboxObserver> observers;

    // Layout
    int screenSize = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
    Vector2 cornerOrigin;
    Vector2 cornerDirection; ///< Inward: 1 or -1 along each axis.
    int notifiedLocation = -1;

    // The pointer and the view
    int mouseX = 0;
    int mouseY = 0; ///< Downward from the top edge.
    int hoveredPart = -1;
    int activePart = -1; ///< The highlighted one, which stays on the clicked part during its transition.
    int hoveredOverlayPart = OVERLAY_NONE;
    int activeOverlayPart = OVERLAY_NONE;
    int closestPart = -1;
    float closestDot = -1; ///< 1 when the view is exactly on `closestPart`.
    float proximity = 0;   ///< Of the pointer, from 0 (far) to 1.
    float opacity = 1;
    bool mouseInRegion = false;
    bool menuOpen = false;
    std::bitset<6> faceArrowShown; ///< In the last pick.
    bool arrowsDrawn = false;      ///< In the last frame or since. The rotate buttons come and go with the arrows.

    // A press, and the drag that it may become
    bool pressed = false;
    bool pressTaken = false;
    int pressX = 0;
    int pressY = 0;
    int pressedOverlayPart = OVERLAY_NONE;
    bool dragActive = false;
    bool dragEnding = false;     ///< While the drag ends, which it hasn't yet.
    bool compassInvertX = false; ///< Moving right turns the compass as a drag to the left turns the scene.
    bool compassInvertY = false; ///< Moving up turns it as a drag to the right does.
    Gesture drag;

    // A transition
    bool transitionActive = false;
    FacetboxTransitionShotObserver transitionShotObserver{this};
    RewindRecord transitionRecord;

    // What comes from the renderer
    TextureUses images;
    HostIcon ucsLabel;
    HostIcon ucsLabelHighlighted;
    bool ucsLabelForCompass = false;
    std::wstring activeUCS;
    std::wstring worldUCSName;
    std::wstring homeTooltip;
    std::wstring lockTooltip;
    std::wstring partTooltip;
    std::wstring compassTooltip;
    std::wstring menuTooltip;
    std::wstring emptyTooltip;
};

} // namespace Orvanto
