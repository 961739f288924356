/*
 * Acts as a strict host renderer: it notes the library's calls in the log, checks them against the
 * rules of drawing and ownership, and keeps what was drawn so that a test can look it up by image,
 * text or kind. The checks rest on shared state, namely the open pass, the sets of loaded and
 * failed images, and the map of living icons. A frame runs from BeginFrame through its passes to
 * EndFrame, and the destructor reports what was never given back. Switches such as `failLoads` and
 * `picksSurfaces` make calls fail on demand.
 */
#include "support/TestRenderer.h"

#include "support/TestEngine.h"
#include "support/Violation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Orvanto::Testing {
namespace {

// Gives the condition back, so a caller can report and branch in one expression. Callers that
// ignore the result report the violation and carry on.
bool Require(bool condition, const char* violation)
{
    if (!condition) {
        ReportViolation(violation);
    }
    return condition;
}

bool AreFinite(const float* values, unsigned count)
{
    return std::all_of(values, values + count, [](float value) { return std::isfinite(value); });
}

const char* CreatorOf(IconKind kind)
{
    // Indexed by the enumerator's value, so the order must be that of IconKind: MenuLabel is 7 and
    // finds the eighth entry. A new kind needs its name at the same position.
    constexpr const char* creators[] = {"CreateThumbnail",      "CreateTextLabel",  "CreateTooltip",
                                        "CreateTooltipHUD",     "CreateMessageHUD", "CreatePivotLabel",
                                        "CreateMiniWheelLabel", "CreateMenuLabel"};
    return creators[static_cast<int>(kind)];
}

const std::wstring& TextIn(const IconRequest* request)
{
    // Static, because the function returns a reference and needs something to refer to when there
    // is no request.
    static const std::wstring none;
    return request ? request->text : none;
}

std::string Narrow(const std::wstring& text)
{
    // Cuts each character down to a `char`, so only ASCII is sure to stay legible. That is enough
    // for a message.
    return {text.begin(), text.end()};
}

bool IsFinite(const Box2& box)
{
    return std::isfinite(box.center.x) && std::isfinite(box.center.y) && std::isfinite(box.halfSize.x) &&
           std::isfinite(box.halfSize.y);
}

template <typename T, typename Value, typename Key>
const T* FirstWith(const std::vector<T>& list, const Value& value, Key key)
{
    // `key` is a projection, either a pointer to member or a callable. The result points into the
    // list, so it holds only until the list changes, as `drawn` does at the next BeginFrame.
    const auto found = std::ranges::find(list, value, key);
    return found != list.end() ? &*found : nullptr;
}

template <typename T, typename Value, typename Key>
std::vector<T> AllWith(const std::vector<T>& list, const Value& value, Key key)
{
    std::vector<T> found;
    // Here `key` must be a pointer to member. The matches are copies in drawing order, and outlast
    // the frame.
    std::ranges::copy_if(list, std::back_inserter(found), [&](const T& entry) { return entry.*key == value; });
    return found;
}

} // namespace

Box2 DrawnShape::Bounds() const
{
    // `minmax` gives whole vertices, of which only the compared coordinate is used below. It needs
    // at least one vertex. With x from 100 to 300, the centre is 200 and the half size 100.
    const auto [left, right] = std::ranges::minmax(vertices, {}, &Vector3::x);
    const auto [bottom, top] = std::ranges::minmax(vertices, {}, &Vector3::y);
    return {Vector2(right.x + left.x, top.y + bottom.y) * 0.5, Vector2(right.x - left.x, top.y - bottom.y) * 0.5};
}

const DrawnImage* DrawnFrame::Image(TextureID image) const
{
    return FirstWith(images, image, &DrawnImage::image);
}

const DrawnIcon* DrawnFrame::Text(const std::wstring& text) const
{
    return FirstWith(icons, text, &DrawnIcon::text);
}

const DrawnShape* DrawnFrame::ShapeWith(TextureID image) const
{
    return FirstWith(shapes, image, [](const DrawnShape& shape) { return shape.material.texture; });
}

std::vector<DrawnImage> DrawnFrame::Images(TextureID image) const
{
    return AllWith(images, image, &DrawnImage::image);
}

std::vector<DrawnIcon> DrawnFrame::Icons(IconKind kind) const
{
    return AllWith(icons, kind, &DrawnIcon::kind);
}

TestRenderer::~TestRenderer()
{
    EndFrame();

    // What is left after this still has a use, also if it failed to load before.
    failLoads = false;
    // Has to come before the loop, which takes whatever is still in `loadedImages` for an image
    // not returned. Virtual calls made from a destructor resolve to this class, not to a derived
    // renderer.
    ApplyTextureUsage();
    for (const TextureID id : loadedImages) {
        ReportViolation("a use of image " + std::to_string(id) + " was never returned");
    }
    // The map owns these icons, so they are still freed after the report.
    for (const auto& [id, live] : liveIcons) {
        const std::wstring& text = live.request.text;
        ReportViolation("icon " + std::to_string(id) + " \"" + Narrow(text) + "\" leaked");
    }
}

void TestRenderer::BeginFrame()
{
    // With recording off, the last recorded frame stays available.
    if (recording) {
        drawn = {};
    }
}

void TestRenderer::EndFrame()
{
    // The exchange closes the pass even when it reports, so the next frame's first BeginRender
    // isn't blamed for it as well.
    Require(!std::exchange(openPass, std::nullopt), "a pass was left open");
}

bool TestRenderer::Create()
{
    Note(log, "Create");
    return !failCreate;
}

bool TestRenderer::Destroy()
{
    Note(log, "Destroy");
    return true;
}

// Images and icons

void TestRenderer::ApplyTextureUsage()
{
    Note(log, "ApplyTextureUsage");
    NullRenderer::ApplyTextureUsage();
}

bool TestRenderer::LoadTexture(TextureID id)
{
    Note(log, "LoadTexture", id);
    Require(!IsLoaded(id), "an image was loaded twice");
    // A retry forgets the earlier failure before its own outcome is filed. Failed images are
    // remembered because drawing one is no violation, as CheckImage shows.
    failedImages.erase(id);
    (failLoads ? failedImages : loadedImages).insert(id);
    return !failLoads;
}

void TestRenderer::UnloadTexture(TextureID id)
{
    Note(log, "UnloadTexture", id);
    // An image that failed to load isn't in this set, so unloading it is a violation too.
    Require(loadedImages.erase(id) == 1, "an image was unloaded that was not loaded");
}

void TestRenderer::GetString(int id, wchar_t* buffer, int capacity)
{
    Note(log, "GetString", id);
    NullRenderer::GetString(id, buffer, capacity);
}

PixelIcon2D* TestRenderer::CreatePixelIcon2D(TextureID id)
{
    Note(log, "CreatePixelIcon2D", id);
    return failIcons ? nullptr : NullRenderer::CreatePixelIcon2D(id);
}

DynamicIcon2D* TestRenderer::Make(const IconRequest& request)
{
    Note(log, CreatorOf(request.kind), request.text);
    // Runs for all kinds, though only thumbnails bring a camera. The others carry the request's
    // default one.
    Require(IsFiniteCamera(request.camera), "a thumbnail was asked for with a camera that is not finite");
    if (failIcons) {
        return nullptr;
    }
    DynamicIcon2D* icon = NullRenderer::Make(request);
    // The map takes ownership, and the caller's pointer is only a handle to give back through
    // DeleteDynamicIcon. Ids aren't reused, so the emplace finds no earlier entry in its way.
    liveIcons.emplace(icon->GetID(), LiveIcon{std::unique_ptr<DynamicIcon2D>(icon), request});
    ++iconsMade;
    return icon;
}

void TestRenderer::DeleteDynamicIcon(DynamicIcon2D*& icon)
{
    // By address, since a deleted icon has no id to read.
    const DynamicIcon2D* const doomed = std::exchange(icon, nullptr);
    const IconRequest* request = Describe(doomed);
    Note(log, "DeleteDynamicIcon", TextIn(request));
    const auto deleted = std::erase_if(liveIcons, [&](const auto& live) { return live.second.icon.get() == doomed; });
    Require(deleted == 1, "an icon was deleted that is not alive");
}

const IconRequest* TestRenderer::Describe(const DynamicIcon2D* icon) const
{
    const auto found = icon ? liveIcons.find(icon->GetID()) : liveIcons.end();
    // Points into the map, so it is valid only while the icon lives.
    return found != liveIcons.end() ? &found->second.request : nullptr;
}

// Drawing

bool TestRenderer::BeginRender(const Box2& viewport, const CameraParameters& camera, RenderMode mode)
{
    Note(log, "BeginRender", mode);
    Require(!openPass, "a pass was opened inside another");
    Require(IsFinite(viewport) && IsFiniteCamera(camera), "a pass has a viewport or a camera that is not finite");
    // A refused pass leaves `openPass` as it was, so calling EndRender after a refusal is a
    // violation when no other pass is open.
    if (failPasses) {
        return false;
    }
    openPass = mode;
    Record(drawn.passes, {viewport, camera, mode});
    return true;
}

void TestRenderer::EndRender()
{
    Note(log, "EndRender");
    Require(std::exchange(openPass, std::nullopt).has_value(), "a pass was closed that was not open");
}

bool TestRenderer::RenderGeometry2D(unsigned count, const float* vertices, const float* texCoords,
                                    const MaterialParams* material)
{
    Note(log, "RenderGeometry2D");
    // -1 stands for no part id, since 2D geometry comes without one.
    return DrawShape(count, vertices, texCoords, material, -1);
}

bool TestRenderer::RenderGeometry(unsigned count, const float* vertices, const float* texCoords,
                                  const MaterialParams* material, int id)
{
    Note(log, "RenderGeometry", id);
    return DrawShape(count, vertices, texCoords, material, id);
}

bool TestRenderer::DrawShape(unsigned count, const float* vertices, const float* texCoords,
                             const MaterialParams* material, int id)
{
    // These two checks end the call, because the code below dereferences the pass and both
    // pointers. The later ones only report.
    if (!Require(openPass && openPass != RENDER_MODE_IN_SCENE, "a shape was drawn outside an overlay pass") ||
        !Require(vertices && material, "a shape has no vertices or no material")) {
        return false;
    }
    // 2 vertices are a line and 8 are two quadrilaterals, while 6 are reported. A count of 0
    // passes.
    Require(count == 2 || count % 4 == 0, "a shape is neither a line nor quadrilaterals");
    // Three floats a vertex, and two a texture coordinate: a quadrilateral has 12 and 8.
    Require(AreFinite(vertices, 3 * count) && AreFinite(material->color, 4), "a shape is not finite");
    if (material->texture != ID_TEX_NONE) {
        CheckImage(material->texture);
        Require(texCoords && AreFinite(texCoords, 2 * count), "a shape has an image but no texture coordinates");
    }

    if (recording) {
        // `order` is read before the shape is added. Icons and images take theirs from the same
        // count, so draws of different kinds can be compared.
        DrawnShape shape{.material = *material, .part = id, .mode = *openPass, .order = drawn.Count()};
        for (unsigned i = 0; i < count; ++i) {
            // Vertex 2 starts at float 6, and its texture coordinate at float 4.
            shape.vertices.emplace_back(vertices + 3 * i);
            if (texCoords) {
                shape.texCoords.emplace_back(texCoords[2 * i], texCoords[2 * i + 1]);
            }
        }
        drawn.shapes.push_back(std::move(shape));
    }
    return true;
}

void TestRenderer::RenderIcon3D(const ResourceIcon3D* icon)
{
    Note(log, "RenderIcon3D");
    // An empty optional equals no mode, so this also catches a model drawn with no pass open.
    Require(openPass == RENDER_MODE_IN_SCENE, "a model was drawn outside a scene pass");
    if (Require(icon, "a null model was drawn")) {
        Require(std::isfinite(icon->GetSize()) && AreFinite(icon->GetMaterial().color, 4), "a model is not finite");
        Record(drawn.models, *icon);
    }
}

void TestRenderer::RenderDynamicIcon2D(const DynamicIcon2D* icon)
{
    const IconRequest* request = Describe(icon);
    Note(log, "RenderDynamicIcon2D", TextIn(request));
    if (!Require(request, "an icon was drawn that is not alive")) {
        return;
    }
    CheckIcon2D(*icon);
    if (recording) {
        // Copies the request, so the record outlasts the icon.
        drawn.icons.push_back({*request, icon->GetID(), icon->GetBounds(), icon->GetOpacity(), drawn.Count()});
    }
}

void TestRenderer::RenderResourceIcon2D(const ResourceIcon2D* icon)
{
    // Logged before the null check, hence the -1 for a null image.
    Note(log, "RenderResourceIcon2D", icon ? icon->GetTextureResourceID() : -1);
    if (Require(icon, "a null image was drawn")) {
        CheckImage(icon->GetTextureResourceID());
        CheckIcon2D(*icon);
        Record(drawn.images, {icon->GetTextureResourceID(), icon->GetBounds(), icon->GetOpacity(), drawn.Count()});
    }
}

void TestRenderer::CheckImage(TextureID id) const
{
    if (!IsLoaded(id) && !failedImages.contains(id)) {
        ReportViolation("image " + std::to_string(id) + " was drawn but is not in use");
    }
}

void TestRenderer::CheckIcon2D(const Icon2D& icon) const
{
    Require(openPass == RENDER_MODE_OVERLAY_2D, "an icon was drawn outside a 2D pass");
    Require(IsFinite(icon.GetBounds()) && std::isfinite(icon.GetOpacity()), "an icon is not finite");
}

// The scene and the pointer

bool TestRenderer::QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit)
{
    Note(log, "QueryRaySceneIntersection");
    const auto surface = scene.Intersect(origin, direction);
    // On a miss, `hit` keeps the caller's value.
    if (surface) {
        hit = surface->point;
    }
    return surface.has_value();
}

bool TestRenderer::QueryScreenRectRaySceneIntersection(int left, int bottom, int right, int top, Vector3& hit)
{
    Note(log, "QueryScreenRectRaySceneIntersection");
    // Only the middle of the rectangle is probed: corners (100, 200) and (300, 400) test the pixel
    // (200, 300). A surface elsewhere in it is missed.
    const auto surface = scene.SurfaceAt((Vector2(left, bottom) + Vector2(right, top)) * 0.5);
    if (!picksRectangles || !surface) {
        return false;
    }
    hit = surface->point;
    return true;
}

bool TestRenderer::BeginMouseoverComponent(bool highlight)
{
    Note(log, "BeginMouseoverComponent");
    choosingSurface = picksSurfaces;
    // Highlighting needs both the caller's wish and a renderer that can pick surfaces.
    highlightingSurface = picksSurfaces && highlight;
    return picksSurfaces;
}

bool TestRenderer::GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal)
{
    Note(log, "GetMouseoverComponent");
    const auto surface = scene.SurfaceAt(mouse);
    // The outputs are written only on success, here as in ProjectToScreen below.
    if (!picksSurfaces || !surface) {
        return false;
    }
    point = surface->point;
    normal = surface->normal;
    return true;
}

bool TestRenderer::EndMouseoverComponent()
{
    Note(log, "EndMouseoverComponent");
    choosingSurface = highlightingSurface = false;
    // Tells whether picking is supported, not whether it had been begun.
    return picksSurfaces;
}

bool TestRenderer::ProjectToScreen(Vector3 point, Vector2& screen)
{
    Note(log, "ProjectToScreen");
    const auto pixel = scene.Project(point);
    if (!projects || !pixel) {
        return false;
    }
    screen = *pixel;
    return true;
}

void TestRenderer::SetCursorPosition(int x, int y)
{
    Note(log, "SetCursorPosition");
    // The warp is only recorded. A test that wants the pointer to follow must send the move
    // itself.
    Record(pointerWarps, Vector2(x, y));
}

void TestRenderer::OpenMenu(MenuID menu)
{
    Note(log, "OpenMenu", menu);
    Record(menus, menu);
    // The test's hook runs inside the call, so whatever it does happens before the library gets
    // control back. The menu is recorded first, so the hook can already find it.
    whileMenuIsOpen();
}

void TestRenderer::OpenUCSMenu(int x, int y)
{
    Note(log, "OpenUCSMenu");
    Record(ucsMenus, Vector2(x, y));
    whileMenuIsOpen();
}

bool TestRenderer::SetCursorID(CursorID id)
{
    Note(log, "SetCursorID", id);
    return NullRenderer::SetCursorID(id);
}

bool TestRenderer::ApplyCursor(CursorID id)
{
    Note(log, "ApplyCursor", id);
    // `cursor` holds the latest one, even if it equals the one before.
    cursor = id;
    Record(cursors, id);
    return true;
}

} // namespace Orvanto::Testing
