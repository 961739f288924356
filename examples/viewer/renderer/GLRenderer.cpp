/*
 * Draws the library's widgets with OpenGL and answers its questions about the scene and the
 * window. `BeginRender` fixes the mode, camera and clip space of a pass, the drawing calls turn
 * shapes and icons into quads for the painter, and `EndRender` closes the pass; outside a pass
 * they draw nothing. Pictures become textures kept here under an ID, and an icon carries only that
 * ID. Picking sends rays from the window's camera into the scene. Work on textures first makes the
 * window's context current, since calls can come from outside painting.
 */
#include "renderer/GLRenderer.h"

#include "renderer/Pictures.h"

#include <Orvanto/resources/ResourceProvider.h>

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <string_view>

using namespace Orvanto;

namespace Viewer {
namespace {

using Corner = QuadPainter::Corner;
using Depth = QuadPainter::Depth;
using Quad = QuadPainter::Quad;

// Needs a current context, since the pointer is used unchecked.
QOpenGLFunctions& GL()
{
    return *QOpenGLContext::currentContext()->functions();
}

/// Rounds the edges rather than the size, so that neighbours still meet.
QRect WholePixels(const Box2& box)
{
    const auto nearest = [](const Vector2& v) { return QPoint(qFloor(v.x + 0.5), qFloor(v.y + 0.5)); };
    // A `QRect` built from two points includes both, hence the step back by one. A box from 10.4
    // to 20.6 covers pixels 10 to 20, and a neighbour that starts at 20.6 begins at pixel 21.
    return {nearest(box.Min()), nearest(box.Max()) - QPoint(1, 1)};
}

/// An upright picture that reaches from `centre` by `right` and by `up`.
Quad PictureQuad(const QVector3D& centre, const QVector3D& right, const QVector3D& up)
{
    // The corners run bottom left, top left, top right, bottom right. The second texture
    // coordinate is 0 at the top, because the textures hold an image's top row first.
    return {{{centre - right - up, {0, 1}},
             {centre - right + up, {0, 0}},
             {centre + right + up, {1, 0}},
             {centre + right - up, {1, 1}}}};
}

// Null both for an unknown ID and for an entry whose texture could not be made, and it adds no
// entry to the map.
template <typename ID>
QOpenGLTexture* Find(const std::map<ID, std::unique_ptr<QOpenGLTexture>>& textures, ID id)
{
    const auto found = textures.find(id);
    return found == textures.end() ? nullptr : found->second.get();
}

QString Text(const wchar_t* text)
{
    return QString::fromWCharArray(text);
}

} // namespace

bool GLRenderer::Create()
{
    window.MakeContextCurrent();
    ballTexture = MakeTexture(PaintBall());
    painter = std::make_unique<QuadPainter>();
    return painter->Create();
}

// The textures and the painter's GL objects can only be freed with their context current, so that
// comes first. Afterwards `BeginRender` refuses to start, as there is no painter.
bool GLRenderer::Destroy()
{
    window.MakeContextCurrent();
    libraryTextures.clear();
    iconTextures.clear();
    ballTexture.reset();
    painter.reset();
    return true;
}

// Drawing

bool GLRenderer::BeginRender(const Box2& viewport, const CameraParameters& camera, RenderMode mode)
{
    // A box that rounds to no width or height gives an empty rectangle, and the pass is refused
    // before anything divides by its size.
    QuadPainter::Space space{.viewport = WholePixels(viewport)};
    if (!painter || space.viewport.isEmpty()) {
        return false;
    }

    CameraParameters seenThrough = camera;
    switch (mode) {
    case RENDER_MODE_OVERLAY_2D: {
        // As a `QRectF` the right and bottom are true edges, one past the last pixel that `QRect`
        // reports. `top()` is the smaller y, so it is passed as the lower edge and y points up.
        const QRectF pixels = space.viewport;
        space.toClip.ortho(pixels.left(), pixels.right(), pixels.top(), pixels.bottom(), -1, 1);
        break;
    }
    case RENDER_MODE_OVERLAY_3D: {
        // The cube has a depth of its own. It comes after all that needs the scene's.
        GL().glClear(GL_DEPTH_BUFFER_BIT);
        // The depth range follows the distance to the target: at a distance of 8 it runs from 2 to
        // 16. What is drawn in this mode has to lie within that range. The projection is forced to
        // perspective whatever the camera says.
        const float distance = ToQt(camera.target - camera.eye).length();
        seenThrough.projection = PROJECTION_PERSPECTIVE;
        space.toClip = ViewProjection(seenThrough, {distance / 4, distance * 2});
        break;
    }
    case RENDER_MODE_IN_SCENE:
        // The camera passed in is not used here. Marks in the scene must line up with what the
        // window shows, so they take its camera and a depth range from the scene.
        seenThrough = window.Camera();
        space.toClip = ViewProjection(seenThrough, scene.DepthRangeFor(seenThrough));
        break;
    }
    // Keeps the camera actually used, which `RenderIcon3D` needs to turn its picture to the
    // viewer, and the space, which `CreateThumbnail` needs to resume the pass.
    pass = {mode, seenThrough, space};
    painter->Begin(space);
    return true;
}

void GLRenderer::EndRender()
{
    painter->End();
    pass.reset();
}

// Call it only during a pass, as it reads the mode unchecked. The flags are compared as whole
// values, not as bits. Flat and translucent shapes ignore depth, filled ones test and write it,
// and the rest only test it.
QuadPainter::Paint GLRenderer::PaintOf(const MaterialParams& material) const
{
    const int flags = material.renderFlags;
    const bool ignoresDepth = pass->mode == RENDER_MODE_OVERLAY_2D || flags == RENDER_FLAGS_TRANSLUCENT;
    const Depth solidDepth = flags == RENDER_FLAGS_FILLED ? Depth::Written : Depth::Tested;
    return {.color = {material.color[0], material.color[1], material.color[2], material.color[3]},
            .texture = Find(libraryTextures, material.texture),
            .alphaOnly = flags == RENDER_FLAGS_LABEL_MASK || flags == RENDER_FLAGS_SHADOW,
            .depth = ignoresDepth ? Depth::Ignored : solidDepth};
}

bool GLRenderer::RenderGeometry2D(unsigned count, const float* vertices, const float* texCoords,
                                  const MaterialParams* material)
{
    if (!pass) {
        return false;
    }
    const QuadPainter::Paint paint = PaintOf(*material);
    const bool flat = pass->mode == RENDER_MODE_OVERLAY_2D;
    const bool outlined = count == 2 || material->renderFlags == RENDER_FLAGS_OUTLINE;
    const float lineWidth = std::max(material->opacity, 1.0f);

    // A flat shape is crisp when its edges lie between pixels, and a flat line when it runs through their centres.
    const auto snapped = [&](float value) {
        // An outline at 10.3 moves to 10.5, a pixel's centre, while a filled edge at 10.3 moves to
        // 10 and one at 10.7 to 11. In the 3D modes the values pass unchanged, since they are not
        // pixels.
        return !flat ? value : outlined ? std::floor(value) + 0.5f : std::floor(value + 0.5f);
    };
    const auto corner = [&](unsigned i) {
        // Positions come as three floats for a vertex and texture coordinates as two. Without the
        // latter, all corners use (0, 0).
        const float* position = vertices + 3 * i;
        return Corner{{snapped(position[0]), snapped(position[1]), position[2]},
                      texCoords ? QVector2D(texCoords[2 * i], texCoords[2 * i + 1]) : QVector2D()};
    };

    if (count == 2) {
        painter->Stroke(corner(0), corner(1), lineWidth, paint);
    }
    // Four vertices make a quad, and a remainder is left out: 6 vertices draw one quad. Two
    // vertices never enter the loop, so a line is not drawn twice.
    for (unsigned first = 0; first + 4 <= count; first += 4) {
        const Quad quad{corner(first), corner(first + 1), corner(first + 2), corner(first + 3)};
        // Hides the far sides of solid shapes, whose outlines would otherwise show through where
        // depth is ignored. Flat shapes are drawn whichever way their corners run.
        if (!flat && !painter->FacesViewer(quad)) {
            continue;
        }
        if (!outlined) {
            painter->Fill(quad, paint);
            continue;
        }
        for (std::size_t i = 0; i < quad.size(); ++i) {
            // The remainder wraps the last edge from corner 3 back to corner 0, closing the
            // outline.
            painter->Stroke(quad[i], quad[(i + 1) % quad.size()], lineWidth, paint);
        }
    }
    return true;
}

/// A ball looks the same from every side, so a picture of one will do. It stands a little forward, or a ball that
/// lies on a floor would be cut off by it.
void GLRenderer::RenderIcon3D(const ResourceIcon3D* icon)
{
    if (!pass) {
        return;
    }
    QuadPainter::Paint paint = PaintOf(icon->GetMaterial());
    paint.texture = ballTexture.get();

    const CameraAxes axes(pass->camera);
    const float radius = static_cast<float>(icon->GetSize() / 2);
    const QVector3D centre = ToQt(icon->GetPosition());
    const bool parallel = pass->camera.projection == PROJECTION_ORTHOGRAPHIC;
    // Parallel rays share one direction to the eye; in perspective it differs for each ball.
    // Moving the picture along that line keeps its centre on the same pixel.
    const QVector3D toEye = parallel ? -axes.forward : (ToQt(pass->camera.eye) - centre).normalized();
    painter->Fill(PictureQuad(centre + toEye * 3 * radius, axes.right * radius, axes.up * radius), paint);
}

void GLRenderer::RenderDynamicIcon2D(const DynamicIcon2D* icon)
{
    DrawPicture(Find(iconTextures, icon->GetID()), *icon);
}

void GLRenderer::RenderResourceIcon2D(const ResourceIcon2D* icon)
{
    DrawPicture(Find(libraryTextures, icon->GetTextureResourceID()), *icon);
}

// Does nothing outside a pass or without a texture, so an icon whose picture is missing is simply
// not drawn. White leaves the picture's own colours alone, and the opacity goes into alpha.
void GLRenderer::DrawPicture(QOpenGLTexture* texture, const Icon2D& icon)
{
    if (pass && texture) {
        const QRectF box = WholePixels(icon.GetBounds());
        const QVector3D right(QPointF(box.width() / 2, 0));
        const QVector3D up(QPointF(0, box.height() / 2));
        painter->Fill(PictureQuad(QVector3D(box.center()), right, up),
                      {.color = {1, 1, 1, static_cast<float>(icon.GetOpacity())}, .texture = texture});
    }
}

// Images and texts

bool GLRenderer::LoadTexture(TextureID id)
{
    window.MakeContextCurrent();
    // Loading an ID again replaces its texture. A failure leaves a null entry, which `Find`
    // reports as missing.
    return (libraryTextures[id] = MakeTexture(LibraryImage(id))) != nullptr;
}

void GLRenderer::UnloadTexture(TextureID id)
{
    window.MakeContextCurrent();
    libraryTextures.erase(id);
}

void GLRenderer::GetString(int id, wchar_t* buffer, int capacity)
{
    if (capacity > 0) {
        const std::wstring_view text = ResourceProvider::getInstance().getString(static_cast<StringID>(id));
        // Cuts a long text to leave room for the terminator: with a capacity of 5, a text of 7
        // characters gives 4 and the null. A capacity of zero or less writes nothing.
        buffer[text.copy(buffer, capacity - 1)] = L'\0';
    }
}

PixelIcon2D* GLRenderer::CreatePixelIcon2D(TextureID id)
{
    // This format stores the bytes as red, green, blue, alpha on any machine, which matches the
    // layout named below. Four bytes a pixel also leave no padding between rows.
    const QImage image = LibraryImage(id).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        return nullptr;
    }
    return new PixelIcon2D(image.width(), image.height(), image.constBits(), PixelIcon2D::PIXEL_FORMAT_RGBA);
}

DynamicIcon2D* GLRenderer::CreateThumbnail(int width, int height, const CameraParameters& camera)
{
    const QSize size(width, height);
    if (size.isEmpty()) {
        return nullptr;
    }
    window.MakeContextCurrent();

    // Twice the size and then reduced, since so small a picture is nearly all edges.
    const QSize drawnSize = size * 2;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setSamples(4);
    QOpenGLFramebufferObject target(drawnSize, format);
    target.bind();
    GL().glViewport(0, 0, drawnSize.width(), drawnSize.height());
    // With depth writes off, which a pass may have left so, OpenGL neither clears nor fills the
    // depth buffer, and far surfaces could cover near ones.
    GL().glDepthMask(GL_TRUE);
    // The thumbnail should not show the surface that happens to lie under the pointer.
    scene.Highlight(std::nullopt);
    scene.Draw(ShapedFor(camera, size));
    // `toImage` resolves the samples and returns the picture upright. It has to be read before the
    // target goes out of scope.
    const QImage image = target.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // The widgets also ask for thumbnails in the middle of drawing.
    target.release();
    // The target and the viewport were changed above, so the painter starts again with the space
    // of the interrupted pass.
    if (pass) {
        painter->Begin(pass->space);
    }
    return MakeIcon(image);
}

DynamicIcon2D* GLRenderer::CreateTextLabel(const wchar_t* text, float fontSize, int width, int height)
{
    return MakeIcon(PaintName(Text(text), fontSize, {width, height}));
}

DynamicIcon2D* GLRenderer::CreateTooltip(const wchar_t* text)
{
    return MakeIcon(PaintBadge(Badge::Tooltip, Text(text), window.Scale()));
}

DynamicIcon2D* GLRenderer::CreateTooltipHUD(const wchar_t* text)
{
    return MakeIcon(PaintBadge(Badge::ToolName, Text(text), window.Scale()));
}

DynamicIcon2D* GLRenderer::CreateMessageHUD(const wchar_t* text)
{
    return MakeIcon(PaintBadge(Badge::Message, Text(text), window.Scale()));
}

DynamicIcon2D* GLRenderer::CreatePivotLabel(const wchar_t* text)
{
    return MakeIcon(PaintBadge(Badge::PivotName, Text(text), window.Scale()));
}

DynamicIcon2D* GLRenderer::CreateMiniWheelLabel(const wchar_t* text)
{
    return MakeIcon(PaintMiniWheelLabel(Text(text), window.Scale()));
}

DynamicIcon2D* GLRenderer::CreateMenuLabel(const wchar_t* text, const wchar_t* secondText, bool highlighted, int size)
{
    return MakeIcon(PaintMenuButton(Text(text), Text(secondText), highlighted, size, window.Scale()));
}

// The caller owns the icon and must give it back through `DeleteDynamicIcon`, or its texture stays
// in the map until `Destroy`. IDs count up from 1 and are not reused, so a stale ID cannot find
// another icon's texture.
DynamicIcon2D* GLRenderer::MakeIcon(const QImage& image)
{
    window.MakeContextCurrent();
    iconTextures[++lastIconID] = MakeTexture(image);
    auto* icon = new DynamicIcon2D(lastIconID);
    icon->SetSize(image.width(), image.height());
    return icon;
}

void GLRenderer::DeleteDynamicIcon(DynamicIcon2D*& icon)
{
    // Clears the caller's pointer before anything else, and accepts null. The icon itself lives to
    // the end of the block, because its ID is still needed to find the texture.
    if (const std::unique_ptr<DynamicIcon2D> owned{std::exchange(icon, nullptr)}) {
        window.MakeContextCurrent();
        iconTextures.erase(owned->GetID());
    }
}

QImage GLRenderer::ImageOf(const DynamicIcon2D* icon)
{
    const QOpenGLTexture* texture = icon ? Find(iconTextures, icon->GetID()) : nullptr;
    if (!texture) {
        return {};
    }
    window.MakeContextCurrent();
    QImage image(texture->width(), texture->height(), QImage::Format_RGBA8888_Premultiplied);
    QOpenGLFramebufferObject reader(image.size());
    reader.bind();
    // Puts the icon's texture in place of the reader's own, so its pixels can be read without
    // drawing. Row 0 of the texture is the image's top row, so nothing needs to be flipped.
    GL().glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->textureId(), 0);
    GL().glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    reader.release();
    // The image is in device pixels: at a scale of 2, one that is 200 wide shows 100 wide.
    image.setDevicePixelRatio(window.Scale());
    return image;
}

// The scene

std::optional<SurfaceHit> GLRenderer::PickAt(QPointF pixel) const
{
    return scene.Pick(RayThrough(window.Camera(), window.PixelSize(), pixel));
}

bool GLRenderer::QueryRaySceneIntersection(const Vector3& origin, const Vector3& direction, Vector3& hit)
{
    const std::optional<SurfaceHit> found = scene.Pick({ToQt(origin), ToQt(direction)});
    // On a miss `hit` keeps its old value, so callers must look at the result first.
    if (found) {
        hit = FromQt(found->point);
    }
    return found.has_value();
}

/// Aims at the rectangle's centre, as deep as the nearest thing within it, so that the zoom flies through nothing.
bool GLRenderer::QueryScreenRectRaySceneIntersection(int left, int bottom, int right, int top, Vector3& hit)
{
    // Eight steps sample nine positions each way, edges included, so 81 rays. In a rectangle 80
    // wide they are 10 pixels apart, and a thing narrower than that can slip between them.
    constexpr int steps = 8;
    const CameraParameters camera = window.Camera();
    // With y upward the lower edge holds the smaller y, so `topLeft()` is the bottom left on
    // screen and the offsets grow upward.
    const QRectF rectangle(QPointF(left, bottom), QPointF(right, top));
    const Ray centre = RayThrough(camera, window.PixelSize(), rectangle.center());
    const QVector3D forward = CameraAxes(camera).forward;

    std::optional<float> nearest;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const QPointF offset(rectangle.width() * column / steps, rectangle.height() * row / steps);
            if (const std::optional<SurfaceHit> found = PickAt(rectangle.topLeft() + offset)) {
                // Depth is measured along the view, not along the slanted ray, so hits from the
                // centre and the edges compare fairly.
                const float depth = QVector3D::dotProduct(found->point - centre.origin, forward);
                nearest = std::min(depth, nearest.value_or(depth));
            }
        }
    }
    if (nearest) {
        // The ray's direction is not of unit length, so the depth is divided by how far one whole
        // direction goes forward. If that is 10 and the nearest depth is 4, the point lies 0.4
        // along it.
        hit = FromQt(centre.origin + centre.direction * *nearest / QVector3D::dotProduct(centre.direction, forward));
    }
    return nearest.has_value();
}

// Opens a round of hover queries. Without `highlight` they still find points but light up nothing,
// and `EndMouseoverComponent` puts out whatever was lit.
bool GLRenderer::BeginMouseoverComponent(bool highlight)
{
    highlightsSurfaces = highlight;
    return true;
}

bool GLRenderer::GetMouseoverComponent(Vector2 mouse, Vector3& point, Vector3& normal)
{
    const std::optional<SurfaceHit> found = PickAt({mouse.x, mouse.y});
    // Runs on a miss too, so the highlight goes out when the pointer leaves a surface.
    scene.Highlight(found && highlightsSurfaces ? std::optional(found->surface) : std::nullopt);
    if (found) {
        point = FromQt(found->point);
        normal = FromQt(found->normal);
    }
    return found.has_value();
}

bool GLRenderer::EndMouseoverComponent()
{
    highlightsSurfaces = false;
    scene.Highlight(std::nullopt);
    return true;
}

// False for a point level with or behind the eye, and `screen` then keeps its value. A point
// beside the window still succeeds, with a pixel outside it.
bool GLRenderer::ProjectToScreen(Vector3 point, Vector2& screen)
{
    const std::optional<QPointF> pixel = PixelOf(window.Camera(), window.PixelSize(), ToQt(point));
    if (pixel) {
        screen = {pixel->x(), pixel->y()};
    }
    return pixel.has_value();
}

// The window

bool GLRenderer::ApplyCursor(CursorID id)
{
    window.ShowCursor(LibraryCursor(id, window.Scale()));
    return true;
}

void GLRenderer::SetCursorPosition(int x, int y)
{
    window.MovePointer({x, y});
}

void GLRenderer::OpenMenu(MenuID menu)
{
    window.OpenContextMenu(menu);
}

void GLRenderer::OpenUCSMenu(int x, int y)
{
    // Mirrors y: in a window 800 pixels high, 0 becomes 799.
    window.OpenCoordinateMenu({x, window.PixelSize().height() - 1 - y});
}

} // namespace Viewer
