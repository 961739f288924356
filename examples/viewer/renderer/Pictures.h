#pragma once

// The pictures that a host supplies: the library's files decoded, and its texts lettered in the application's font.
// `scale` is the number of device pixels to a logical one.

#include <Orvanto/camera/Identifiers.h>
#include <Orvanto/resources/ResourceIdentifiers.h>

#include <QCursor>
#include <QImage>
#include <QString>

namespace Viewer {

/// The library's text in the chosen language.
QString LibraryText(Orvanto::StringID id);

/// Null if there is no such image.
QImage LibraryImage(Orvanto::TextureID id);

/// The ordinary arrow for an identifier without a drawing.
QCursor LibraryCursor(Orvanto::CursorID id, double scale);

enum class Badge {
    Tooltip,
    ToolName,
    Message,
    PivotName
};

/// A text on a rounded plate that is just large enough. Long texts wrap.
QImage PaintBadge(Badge kind, const QString& text, double scale);

/// A mini wheel's label is drawn centred on the wheel at twice its size, so the text lies in the bottom quarter.
QImage PaintMiniWheelLabel(const QString& text, double scale);

/// Dark text on nothing, cut short to fit. Both sizes are in device pixels.
QImage PaintName(const QString& text, double fontSize, QSize size);

/// A drop-down button for a cube that is `width` device pixels wide. `secondText` may be empty.
QImage PaintMenuButton(const QString& text, const QString& secondText, bool highlighted, int width, double scale);

/// A lit white ball, to be tinted.
QImage PaintBall();

} // namespace Viewer
