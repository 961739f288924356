/*
 * Draws textured quadrilaterals and lines of constant pixel width with one shader program and one
 * small buffer. Corners are multiplied by the current space's matrix on the CPU, and `Fill` and
 * `Stroke` both hand four finished vertices to `Draw`, which sets depth, texture and uniforms for
 * that one shape. `Create` must succeed first; after that shapes go between `Begin` and `End`.
 * Colours are premultiplied from `MakeTexture` through the shader to the blending, so a change to
 * one of these needs the others changed too.
 */
#include "renderer/QuadPainter.h"

#include <QImage>

#include <cstddef>

namespace Viewer {
namespace {

// Positions arrive in clip space already. `noperspective` keeps the distance from a line's middle
// linear on the screen, so a line that runs into the depth keeps its width.
constexpr const char* vertexShader = R"(#version 330 core
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 cornerTexCoord;
layout(location = 2) in float cornerOffCentre;
out vec2 texCoord;
noperspective out float offCentre;

void main()
{
    gl_Position = clip;
    texCoord = cornerTexCoord;
    offCentre = cornerOffCentre;
})";

constexpr const char* fragmentShader = R"(#version 330 core
uniform sampler2D image;
uniform vec4 color;
uniform bool alphaOnly;
uniform float reach;
in vec2 texCoord;
noperspective in float offCentre;
out vec4 result;

// Sixteen samples of a finer mipmap keep the cube's slanted lettering sharp.
vec4 Reduced(vec2 alongX, vec2 alongY, float texelsPerPixel)
{
    float level = log2(texelsPerPixel) - 2.0;
    vec4 sum = vec4(0.0);
    for (float y = -0.375; y < 0.5; y += 0.25) {
        for (float x = -0.375; x < 0.5; x += 0.25) {
            sum += textureLod(image, texCoord + alongX * x + alongY * y, level);
        }
    }
    return sum / 16.0;
}

// A Catmull-Rom filter keeps edges crisp on screens that are finer than the images. At one to one it changes nothing.
vec4 Enlarged(ivec2 size)
{
    vec2 at = texCoord * vec2(size) - 0.5;
    vec2 t = fract(at);
    vec2 weights[4] = vec2[](t * (t * (1.0 - 0.5 * t) - 0.5), 1.0 + t * t * (1.5 * t - 2.5),
                             t * (t * (2.0 - 1.5 * t) + 0.5), t * t * (0.5 * t - 0.5));
    vec4 sum = vec4(0.0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ivec2 texel = clamp(ivec2(floor(at)) + ivec2(x, y) - 1, ivec2(0), size - 1);
            sum += texelFetch(image, texel, 0) * weights[x].x * weights[y].y;
        }
    }
    float alpha = clamp(sum.a, 0.0, 1.0);
    return vec4(clamp(sum.rgb, 0.0, alpha), alpha);
}

void main()
{
    ivec2 size = textureSize(image, 0);
    vec2 alongX = dFdx(texCoord);
    vec2 alongY = dFdy(texCoord);
    float texelsPerPixel = max(length(alongX * vec2(size)), length(alongY * vec2(size)));
    vec4 texel = texelsPerPixel > 1.1 ? Reduced(alongX, alongY, texelsPerPixel) : Enlarged(size);

    // An opacity above 1 makes a translucent image more solid.
    float opacity = min(color.a, 1.0 / max(texel.a, 0.004));
    float coverage = clamp(reach - abs(offCentre), 0.0, 1.0);
    result = (alphaOnly ? texel.aaaa : texel) * vec4(color.rgb, 1.0) * opacity * coverage;

    // What cannot be seen must not hide what is drawn later.
    if (result.a < 0.004) {
        discard;
    }
})";

} // namespace

std::unique_ptr<QOpenGLTexture> MakeTexture(const QImage& image)
{
    if (image.isNull()) {
        return nullptr;
    }

    // Filtering premultiplied colours leaves no dark fringes. The new label stops Qt from dividing them again.
    QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    pixels.reinterpretAsFormat(QImage::Format_RGBA8888);

    auto texture = std::make_unique<QOpenGLTexture>(pixels);
    texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    // Without clamping, samples at one edge would blend in the opposite edge.
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    return texture;
}

bool QuadPainter::Create()
{
    // Has to come before any OpenGL call of this class, with the context current.
    initializeOpenGLFunctions();
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader) || !program.link()) {
        return false;
    }

    // Creates the array object if needed. It records the attributes along with the buffer bound at
    // the time, so the buffer is bound before `describe` runs.
    const QOpenGLVertexArrayObject::Binder bound(&layout);
    buffer.create();
    buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    buffer.bind();
    const auto describe = [this](int location, int offset, int floats) {
        program.enableAttributeArray(location);
        program.setAttributeBuffer(location, GL_FLOAT, offset, floats, sizeof(Vertex));
    };
    describe(0, offsetof(Vertex, clip), 4);
    describe(1, offsetof(Vertex, texCoord), 2);
    describe(2, offsetof(Vertex, offCentre), 1);

    // The shader always samples a texture; white leaves the paint's colour unchanged.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    white = MakeTexture(pixel);
    return true;
}

void QuadPainter::Begin(const Space& newSpace)
{
    space = newSpace;
    glViewport(space.viewport.x(), space.viewport.y(), space.viewport.width(), space.viewport.height());
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The source is not multiplied by its alpha here because its colours already are.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The `image` sampler is never assigned, so it reads unit 0, its initial value.
    glActiveTexture(GL_TEXTURE0);
    program.bind();
    layout.bind();
    // A vertex array object does not remember this binding, and `Draw` uploads through it.
    buffer.bind();
}

void QuadPainter::End()
{
    layout.release();
    program.release();
    // The last shape may have left depth writes off, and then even glClear would leave the depth
    // buffer as it was.
    glDepthMask(GL_TRUE);
}

// The corners must go round the outline, as they are drawn as a fan.
void QuadPainter::Fill(const Quad& quad, const Paint& paint)
{
    std::array<Vertex, 4> vertices;
    std::ranges::transform(quad, vertices.begin(), [this](const Corner& corner) {
        return Vertex{ToClip(corner), corner.texCoord};
    });
    Draw(vertices, 1, paint);
}

void QuadPainter::Stroke(const Corner& from, const Corner& to, float width, const Paint& paint)
{
    // Enough to win against the faces that meet at the line.
    constexpr float depthLead = 0.02f;

    // Clip coordinates span 2 units after the division by w, so a viewport 800 pixels wide has 400
    // pixels to a unit. That division also means both ends must lie in front of the eye.
    const QVector2D pixelsPerUnit = QVector2D(space.viewport.width(), space.viewport.height()) / 2;
    const auto pixelOf = [&](const Corner& end) { return ToClip(end).toVector2DAffine() * pixelsPerUnit; };
    const QVector2D along = (pixelOf(to) - pixelOf(from)).normalized();
    const QVector2D across(-along.y(), along.x());

    // The band reaches half a pixel beyond the line, where it fades out, and is drawn a little wider still.
    const float reach = width / 2 + 0.5f;
    const float margin = reach + 0.5f;
    const auto vertex = [&](const Corner& end, float offCentre) {
        // Both ends move back by half the width, which is what covers the first point and leaves
        // out the last.
        const QVector2D shift = (across * offCentre - along * width / 2) / pixelsPerUnit;
        const QVector4D clip = ToClip(end);
        // Multiplying by w cancels the later division, so the shift in pixels and the depth lead
        // are the same at any distance.
        return Vertex{clip + QVector4D(shift, -depthLead, 0) * clip.w(), end.texCoord, offCentre};
    };
    Draw({vertex(from, -margin), vertex(from, margin), vertex(to, margin), vertex(to, -margin)}, reach, paint);
}

// Compares the signs of the crossed diagonals with y upward. Corners (0,1), (1,1), (1,0), (0,0)
// give diagonals (1,-1) and (-1,-1), so -1 < 1 and the answer is true. A quad seen edge-on gives
// false.
bool QuadPainter::FacesViewer(const Quad& quad) const
{
    const auto diagonal = [&](int from, int to) {
        return ToClip(quad[to]).toVector2DAffine() - ToClip(quad[from]).toVector2DAffine();
    };
    const QVector2D first = diagonal(0, 2);
    const QVector2D second = diagonal(1, 3);
    return first.x() * second.y() < first.y() * second.x();
}

void QuadPainter::Draw(const std::array<Vertex, 4>& vertices, float reach, const Paint& paint)
{
    // Equal depths pass, so a later shape in the same plane shows over an earlier one.
    glDepthFunc(paint.depth == Depth::Ignored ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(paint.depth == Depth::Written);
    (paint.texture ? paint.texture : white.get())->bind();
    program.setUniformValue("color", paint.color);
    program.setUniformValue("alphaOnly", paint.alphaOnly);
    program.setUniformValue("reach", reach);
    // Allocating afresh for each shape lets earlier draws keep the vertices they were given.
    buffer.allocate(vertices.data(), sizeof(vertices));
    glDrawArrays(GL_TRIANGLE_FAN, 0, vertices.size());
}

} // namespace Viewer
