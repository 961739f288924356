/*
 * Renders the model, the ground and the sky with OpenGL, lit by two textures: a depth map seen
 * from the sun and a coarse grid of how crowded space is. The constructor uploads one vertex
 * buffer for solids and ground, then fills both textures over the same `litBounds`, so the bounds
 * must be final before either is made. `Draw` rebuilds none of this: it passes the camera and the
 * light to each program through `Use` and draws solids, marks, ground and sky, in that order.
 */
#include "scene/ScenePainter.h"

#include <QtMath>

#include <algorithm>
#include <cstddef>

namespace Viewer {
namespace {

// Has to be of unit length, since `Sunlight` takes its dot product with the normal as the cosine,
// and must not be vertical, or `lookAt` in `CastSunShadows` would have no sideways direction.
constexpr QVector3D towardSun(-0.42f, -0.53f, 0.737f);

/// How far a solid dims the daylight around it, in metres.
constexpr float occlusionReach = 0.6f;

// The locations 0 to 2 are those that `UploadVertices` fills. With `centroid`, values at a
// triangle's edge are taken inside the triangle when multisampling, so shadows and normals do not
// run past it. `clip` repeats the position for the ground, which needs to know its place on the
// screen.
constexpr const char* meshVertexShader = R"(
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec3 cornerNormal;
layout(location = 2) in vec3 cornerColor;
uniform mat4 toClip;
centroid out vec3 position;
centroid out vec3 normal;
flat out vec3 color;
out vec4 clip;

void main()
{
    position = cornerPosition;
    normal = cornerNormal;
    color = cornerColor;
    gl_Position = clip = toClip * vec4(position, 1.0);
})";

/// Shared by all fragment shaders. Light is summed as the squares of the colours, which is nearly linear.
constexpr const char* daylight = R"(
uniform sampler2DShadow sunDepth;
uniform sampler3D occlusion;
uniform mat4 toSunClip;
uniform vec3 towardSun;
uniform vec3 litLow;
uniform vec3 litSize;
uniform float occlusionReach;
uniform vec3 forward;
uniform vec3 toRightEdge;
uniform vec3 toTopEdge;
out vec4 result;

// The blue begins well below the horizon, so that a view from above has some of it too.
vec3 Sky(vec2 onScreen)
{
    const vec3 haze = vec3(0.90, 0.92, 0.945);
    const vec3 horizon = vec3(0.74, 0.85, 0.95);
    const vec3 zenith = vec3(0.38, 0.62, 0.88);
    float height = normalize(forward + toRightEdge * onScreen.x + toTopEdge * onScreen.y).z;
    return mix(mix(haze, horizon, smoothstep(-0.36, 0.02, height)), zenith, smoothstep(-0.1, 0.8, height));
}

float Sunlight(vec3 point, vec3 facing)
{
    vec3 at = (toSunClip * vec4(point + facing * 0.06, 1.0)).xyz * 0.5 + 0.5;
    at.z = min(at.z, 1.0);
    vec2 spread = vec2(1.1, 0.4) / vec2(textureSize(sunDepth, 0));
    vec3 a = vec3(spread, 0.0);
    vec3 b = vec3(-spread.y, spread.x, 0.0);
    float lit = texture(sunDepth, at + a) + texture(sunDepth, at - a) + texture(sunDepth, at + b) +
                texture(sunDepth, at - b);
    return lit / 4.0 * max(dot(facing, towardSun), 0.0);
}

vec3 Lit(vec3 albedo, vec3 point, vec3 facing)
{
    const vec3 sun = vec3(0.54, 0.49, 0.39);
    const vec3 sky = vec3(0.60, 0.65, 0.76);
    const vec3 bounce = vec3(0.66, 0.62, 0.57);
    float crowding = texture(occlusion, (point + facing * occlusionReach - litLow) / litSize).r;
    vec3 ambient = mix(bounce, sky, facing.z * 0.5 + 0.5) * (1.0 + 0.04 * facing.x + 0.06 * facing.y) * exp(-1.3 * crowding);
    return albedo * sqrt(ambient + sun * Sunlight(point, facing));
}
)";

// The tint's alpha is its weight: at 0 the solid keeps its own colour and the rim term vanishes,
// at 1 the tint replaces the colour. The rim brightens faces that stand edge-on to the view, so
// that a marked solid keeps a visible outline.
constexpr const char* solidShader = R"(
uniform vec4 tint;
centroid in vec3 position;
centroid in vec3 normal;
flat in vec3 color;

void main()
{
    vec3 facing = normalize(normal);
    float rim = 1.0 - abs(dot(facing, forward));
    result = vec4(Lit(mix(color, tint.rgb, tint.a), position, facing) + tint.a * 0.35 * rim * rim, 1.0);
})";

// `Grid` measures the distance to the nearest line in cells and divides it by the cells per pixel,
// which gives pixels: for a cell coordinate of 2.1, fract(1.6) - 0.5 is 0.1 of a cell. The ground
// keeps its colour up to 0.2 of the radius, that is 14, and then blends into the sky's colour at
// the same pixel. At 70 the two are equal, so the ground's edge cannot be seen.
constexpr const char* groundShader = R"(
uniform float groundRadius;
centroid in vec3 position;
in vec4 clip;

// Lines a pixel wide, which fade where they would crowd.
float Grid(float spacing)
{
    vec2 cell = position.xy / spacing;
    vec2 perPixel = fwidth(cell);
    vec2 lines = 1.0 - min(abs(fract(cell - 0.5) - 0.5) / perPixel, 1.0);
    lines *= 1.0 - smoothstep(0.05, 0.35, perPixel);
    return max(lines.x, lines.y);
}

void main()
{
    vec3 albedo = mix(vec3(0.86, 0.875, 0.895), vec3(0.55, 0.61, 0.70), max(0.16 * Grid(1.0), 0.36 * Grid(5.0)));
    float remoteness = smoothstep(0.2, 1.0, length(position.xy) / groundRadius);
    result = vec4(mix(Lit(albedo, position, vec3(0.0, 0.0, 1.0)), Sky(clip.xy / clip.w), remoteness), 1.0);
})";

/// One triangle that covers the viewport, behind everything.
constexpr const char* skyVertexShader = R"(
out vec2 onScreen;

void main()
{
    onScreen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(onScreen, 1.0, 1.0);
})";

constexpr const char* skyShader = "in vec2 onScreen; void main() { result = vec4(Sky(onScreen), 1.0); }";
// Writes no colour; the depth that the shadow map needs is stored by the pipeline itself.
constexpr const char* depthShader = "void main() {}";

// The version has to come first in a shader's source, so it is added here and not in the strings.
// All fragment shaders get `daylight` in front and may use `Lit`, `Sky` and `result` without
// declaring them.
void Link(QOpenGLShaderProgram& program, const char* vertexShader, const char* fragmentShader)
{
    const QByteArray version = "#version 330 core\n";
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, version + vertexShader);
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, version + daylight + fragmentShader);
    program.link();
}

/// How much of a soft neighbourhood around `at` lies between `low` and `high`.
float Overlap(float at, float low, float high)
{
    // Each edge counts gradually within `occlusionReach` on either side of it. A point farther
    // than that beyond both edges, or short of both, gets the same value twice, and the difference
    // is 0.
    const auto past = [at](float edge) { return Orvanto::Math::EaseClamp(at - edge, -occlusionReach, occlusionReach); };
    return static_cast<float>(past(low) - past(high));
}

} // namespace

ScenePainter::ScenePainter(const Model& model) : litBounds(model.Extent())
{
    // Resolves the OpenGL functions for the current context; the calls below depend on it.
    initializeOpenGLFunctions();
    Link(solidProgram, meshVertexShader, solidShader);
    Link(groundProgram, meshVertexShader, groundShader);
    Link(skyProgram, skyVertexShader, skyShader);
    // Goes before the widening below, because it lays the ground at the exact bottom of the model.
    UploadVertices(model);

    // The margin is 1.2 on each side. The blur reaches 0.6 beyond a solid and the shader looks up
    // another 0.6 in front of a surface. The outermost cells thus stay empty, and clamping to them
    // leaves the ground farther out undimmed.
    const QVector3D margin = QVector3D(2, 2, 2) * occlusionReach;
    litBounds = {litBounds.low - margin, litBounds.high + margin};
    CastSunShadows();
    GatherOcclusion(model);
}

void ScenePainter::UploadVertices(const Model& model)
{
    using Vertex = Model::Vertex;
    std::vector<Vertex> vertices = model.Vertices();
    solidVertices = {0, static_cast<int>(vertices.size())};

    // Two triangles that run counter-clockwise seen from above. As `Draw` culls back faces, the
    // ground does not hide the model from below.
    constexpr QVector2D square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const QVector2D& corner : square) {
        // Normal and colour stay unset, because the ground's shader uses a fixed upward normal and
        // works out its own colour.
        vertices.push_back({.position = QVector3D(corner * groundRadius, litBounds.low.z())});
    }
    groundVertices = {solidVertices.count, std::size(square)};

    // The binder also creates the vertex array on this first use. It has to be bound before the
    // attributes are set, as it is what records them.
    const QOpenGLVertexArrayObject::Binder bound(&layout);
    buffer.create();
    buffer.bind();
    buffer.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(Vertex)));
    int location = 0;
    // The attributes are set through `solidProgram` but recorded in the vertex array. Since the
    // mesh shader fixes its locations, the ground and the shadow pass can draw with them too.
    for (const int offset : {offsetof(Vertex, position), offsetof(Vertex, normal), offsetof(Vertex, color)}) {
        solidProgram.enableAttributeArray(location);
        solidProgram.setAttributeBuffer(location++, GL_FLOAT, offset, 3, sizeof(Vertex));
    }
}

void ScenePainter::CastSunShadows()
{
    constexpr int side = 2048;
    sunDepth.setFormat(QOpenGLTexture::D24);
    sunDepth.setSize(side, side);
    sunDepth.allocateStorage(QOpenGLTexture::Depth, QOpenGLTexture::UInt32);
    sunDepth.setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    sunDepth.setWrapMode(QOpenGLTexture::ClampToEdge);
    // Makes a lookup return the outcome of comparing depths rather than a depth, as
    // `sampler2DShadow` requires. Linear filtering then blends neighbouring outcomes, which
    // softens the shadow's edge.
    sunDepth.setComparisonMode(QOpenGLTexture::CompareRefToTexture);
    sunDepth.setComparisonFunction(QOpenGLTexture::CompareLessEqual);

    // Half the diagonal is the radius of a sphere around the whole box, so nothing is cut off from
    // whatever direction the sun shines.
    const float radius = litBounds.HalfSize().length();
    // The sun's eye sits at the centre of the model, and the near plane at -radius takes in what
    // lies behind it. The projection comes first, since each call multiplies from the right.
    toSunClip.ortho(-radius, radius, -radius, radius, -radius, radius);
    toSunClip.lookAt(litBounds.Centre(), litBounds.Centre() - towardSun, {0, 0, 1});

    GLint callersFramebuffer = 0;
    GLint callersViewport[4] = {};
    // A `QOpenGLWidget` draws into a framebuffer of its own, so binding 0 afterwards would send
    // the next frame elsewhere. The caller's framebuffer and viewport are therefore noted and put
    // back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &callersFramebuffer);
    glGetIntegerv(GL_VIEWPORT, callersViewport);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, sunDepth.textureId(), 0);
    // There is no colour attachment, so drawing and reading colour are turned off. Both settings
    // belong to this framebuffer and go with it.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, side, side);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);

    QOpenGLShaderProgram program;
    Link(program, meshVertexShader, depthShader);
    program.bind();
    program.setUniformValue("toClip", toSunClip);
    const QOpenGLVertexArrayObject::Binder bound(&layout);
    DrawRange(solidVertices);

    glBindFramebuffer(GL_FRAMEBUFFER, callersFramebuffer);
    glDeleteFramebuffers(1, &framebuffer);
    glViewport(callersViewport[0], callersViewport[1], callersViewport[2], callersViewport[3]);
}

/// Blurs the solids into a coarse grid. The more of it lies in front of a surface, the less of the sky that one sees.
void ScenePainter::GatherOcclusion(const Model& model)
{
    constexpr float cellSize = 0.2f;
    const QVector3D size = litBounds.high - litBounds.low;
    // Rounding up keeps cells at or below 0.2: a length of 5.1 gives 26 cells of about 0.196.
    // Later steps must use size / count and not `cellSize`.
    const int counts[] = {qCeil(size.x() / cellSize), qCeil(size.y() / cellSize), qCeil(size.z() / cellSize)};
    std::vector<float> cells(counts[0] * counts[1] * counts[2]);

    struct Slice {
        int index;
        float overlap;
    };
    // A blurred box is the product of its blurs along the three axes, so each axis is worked out
    // once and just the slices it touches are combined. A side of 1 spreads over 1 + 2 * 0.6 =
    // 2.2, or about 11 slices, however large the grid.
    for (const Model::Solid& solid : model.Solids()) {
        std::vector<Slice> slices[3];
        for (int axis = 0; axis < 3; ++axis) {
            for (int i = 0; i < counts[axis]; ++i) {
                const float at = litBounds.low[axis] + size[axis] * (i + 0.5f) / counts[axis];
                if (const float overlap = Overlap(at, solid.bounds.low[axis], solid.bounds.high[axis]); overlap > 0) {
                    slices[axis].push_back({i, overlap});
                }
            }
        }
        for (const Slice& z : slices[2]) {
            for (const Slice& y : slices[1]) {
                for (const Slice& x : slices[0]) {
                    // x runs fastest, then y, then z, the order in which a 3D texture is read.
                    // Solids close together add up, and the texture's format cuts sums above 1
                    // down to 1.
                    cells[(z.index * counts[1] + y.index) * counts[0] + x.index] +=
                        solid.fullness * x.overlap * y.overlap * z.overlap;
                }
            }
        }
    }

    occlusion.setFormat(QOpenGLTexture::R8_UNorm);
    occlusion.setSize(counts[0], counts[1], counts[2]);
    occlusion.allocateStorage(QOpenGLTexture::Red, QOpenGLTexture::Float32);
    occlusion.setData(QOpenGLTexture::Red, QOpenGLTexture::Float32, std::as_const(cells).data());
    occlusion.setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    occlusion.setWrapMode(QOpenGLTexture::ClampToEdge);
}

void ScenePainter::Use(QOpenGLShaderProgram& program, const Orvanto::CameraParameters& camera, DepthRange depths)
{
    const CameraAxes axes(camera);
    const QVector2D slopes = HalfSlopes(camera);
    // Uniforms go to the bound program, so this comes before them. A program that does not use one
    // of the names simply ignores it, which lets all three share this list.
    program.bind();
    program.setUniformValue("toClip", ViewProjection(camera, depths));
    program.setUniformValue("forward", axes.forward);
    // A pixel's direction is `forward` plus these two vectors, weighted by its place on the screen
    // from -1 to 1, as `Sky` computes it.
    program.setUniformValue("toRightEdge", axes.right * slopes.x());
    program.setUniformValue("toTopEdge", axes.up * slopes.y());
    // These are the texture units to which `Draw` binds the two textures; the numbers have to
    // agree.
    program.setUniformValue("sunDepth", 0);
    program.setUniformValue("occlusion", 1);
    program.setUniformValue("toSunClip", toSunClip);
    program.setUniformValue("towardSun", towardSun);
    program.setUniformValue("litLow", litBounds.low);
    program.setUniformValue("litSize", litBounds.high - litBounds.low);
    program.setUniformValue("occlusionReach", occlusionReach);
}

void ScenePainter::Draw(const Orvanto::CameraParameters& camera, DepthRange depths, const Marks& marks)
{
    const QOpenGLVertexArrayObject::Binder bound(&layout);
    // Unit 0 is bound last, so it is the one left active.
    occlusion.bind(1);
    sunDepth.bind(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: the marks redraw triangles that are already there, and the sky lies
    // at depth 1, the value the buffer was cleared to.
    glDepthFunc(GL_LEQUAL);

    Use(solidProgram, camera, depths);
    const auto drawTinted = [this](Model::Range range, QColor tint) {
        solidProgram.setUniformValue("tint", tint);
        DrawRange(range);
    };
    drawTinted(solidVertices, Qt::transparent);
    // An opaque tint replaces the solid's colour. The highlight comes after it, to show on a
    // selected solid too, and at 0xE6 / 0xFF lets a tenth of the own colour through.
    drawTinted(marks.selected, QColor(0x1E, 0x8C, 0xFF));
    drawTinted(marks.highlighted, QColor(0x6C, 0xB8, 0xFF, 0xE6));

    // An orthographic view would cut the ground off where it passes the eye.
    Use(groundProgram, camera, depths);
    groundProgram.setUniformValue("groundRadius", groundRadius);
    if (camera.projection == Orvanto::PROJECTION_ORTHOGRAPHIC) {
        glEnable(GL_DEPTH_CLAMP);
    }
    DrawRange(groundVertices);
    glDisable(GL_DEPTH_CLAMP);

    Use(skyProgram, camera, depths);
    // The shader makes the three corners from the vertex number alone. Drawn last, the sky is seen
    // just where nothing nearer covers it.
    DrawRange({0, 3});
}

} // namespace Viewer
