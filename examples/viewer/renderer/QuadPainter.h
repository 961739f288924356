#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

#include <array>
#include <memory>

namespace Viewer {

/// Premultiplied, with mipmaps; (0, 0) is the image's top left corner. Null for a null image.
std::unique_ptr<QOpenGLTexture> MakeTexture(const QImage& image);

/// Draws blended quadrilaterals and lines with OpenGL 3.3. Its context must be current for every call.
class QuadPainter : private QOpenGLExtraFunctions {
public:
    struct Corner {
        QVector3D position;
        QVector2D texCoord;
    };
    using Quad = std::array<Corner, 4>;

    /// Where shapes land.
    struct Space {
        QRect viewport;
        QMatrix4x4 toClip;
    };

    enum class Depth {
        Ignored,
        Tested,
        Written
    };

    struct Paint {
        QVector4D color{1, 1, 1, 1};
        QOpenGLTexture* texture = nullptr;
        bool alphaOnly = false; ///< The texture is a stencil for the colour.
        Depth depth = Depth::Ignored;
    };

    /// False when the shaders don't compile.
    bool Create();

    /// Sets all the state that drawing relies on. Call it again when other code has drawn in between.
    void Begin(const Space& newSpace);
    void End();

    void Fill(const Quad& quad, const Paint& paint);

    /// A smooth line that is `width` pixels wide, which OpenGL's core profile does not offer. It covers its first point
    /// and not its last, so the corners of a loop are blended once.
    void Stroke(const Corner& from, const Corner& to, float width, const Paint& paint);

    /// Whether the corners run clockwise on the screen.
    bool FacesViewer(const Quad& quad) const;

private:
    struct Vertex {
        QVector4D clip;
        QVector2D texCoord;
        float offCentre = 0; ///< Pixels from the middle of a line.
    };

    QVector4D ToClip(const Corner& corner) const { return space.toClip * QVector4D(corner.position, 1); }
    void Draw(const std::array<Vertex, 4>& vertices, float reach, const Paint& paint);

    QOpenGLShaderProgram program;
    QOpenGLVertexArrayObject layout;
    QOpenGLBuffer buffer;
    std::unique_ptr<QOpenGLTexture> white;
    Space space;
};

} // namespace Viewer
