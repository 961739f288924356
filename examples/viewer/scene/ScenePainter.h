#pragma once

#include "scene/Model.h"

#include <QOpenGLBuffer>
#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>

namespace Viewer {

/// Draws a model in daylight on a gridded ground. The light never changes, so its shadows are worked out once and a
/// frame stays cheap even without a graphics card. It lives and dies with its OpenGL context current.
class ScenePainter : private QOpenGLExtraFunctions {
public:
    /// Where the ground has faded into the haze, in metres from the origin.
    static constexpr float groundRadius = 70;

    struct Marks {
        Model::Range selected;
        Model::Range highlighted;
    };

    explicit ScenePainter(const Model& model);

    void Draw(const Orvanto::CameraParameters& camera, DepthRange depths, const Marks& marks);

private:
    void UploadVertices(const Model& model);
    void CastSunShadows();
    void GatherOcclusion(const Model& model);

    void Use(QOpenGLShaderProgram& program, const Orvanto::CameraParameters& camera, DepthRange depths);
    void DrawRange(Model::Range range) { glDrawArrays(GL_TRIANGLES, range.first, range.count); }

    Bounds litBounds;
    Model::Range solidVertices;
    Model::Range groundVertices;
    QMatrix4x4 toSunClip;

    QOpenGLShaderProgram solidProgram;
    QOpenGLShaderProgram groundProgram;
    QOpenGLShaderProgram skyProgram;
    QOpenGLVertexArrayObject layout;
    QOpenGLBuffer buffer;
    QOpenGLTexture sunDepth{QOpenGLTexture::Target2D};
    QOpenGLTexture occlusion{QOpenGLTexture::Target3D};
};

} // namespace Viewer
