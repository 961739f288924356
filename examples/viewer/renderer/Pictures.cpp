/*
 * Paints small images with QPainter and turns the library's PNG, SVG and text resources into Qt
 * types. Nearly all drawing goes through `Sheet`, which joins a transparent image to a painter; a
 * function paints on a sheet and hands out the image with `Finish`, after which the sheet is done
 * with. Lengths start as logical pixels and are multiplied by `scale` before a sheet is sized, so
 * the images come out in device pixels. A badge takes its style from `LookOf`, is measured and
 * lettered on a plate, and may then be mounted on a larger empty sheet that shifts where it
 * appears.
 */
#include "renderer/Pictures.h"

#include <Orvanto/resources/CursorHotspots.h>
#include <Orvanto/resources/ResourceProvider.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

using namespace Orvanto;

namespace Viewer {
namespace {

// The colours of the library's own images.
constexpr QColor ink(0x24, 0x2B, 0x36);
constexpr QColor softInk(0x5B, 0x66, 0x75);
constexpr QColor rule(0xB4, 0xBC, 0xC6);
constexpr QColor paper(0xF7, 0xF8, 0xFA);
constexpr QColor accent(0x01, 0x60, 0xBF);
constexpr QColor accentWash(0xB5, 0xD6, 0xF2);
// The ink with an alpha of 224 out of 255, so about an eighth of the ground shows through.
constexpr QColor smoke(0x24, 0x2B, 0x36, 0xE0);

/// Lengths are logical pixels.
struct Look {
    QColor text = paper;
    QColor plate = smoke;
    // The same as the plate unless a look says otherwise, which `DrawPlate` takes to mean no
    // outline.
    QColor border = smoke;
    double fontSize = 12;
    QFont::Weight weight = QFont::Normal;
    QSizeF padding{8, 3};
    double wrapWidth = 260;
};

// Fields that a case leaves out keep the defaults of `Look`: a tooltip still has 12 pixel letters
// and wraps at 260.
Look LookOf(Badge kind)
{
    switch (kind) {
    case Badge::Tooltip:
        return {.text = ink, .plate = paper, .border = rule, .padding = {8, 4}};
    case Badge::Message:
        return {.fontSize = 14, .padding = {14, 7}, .wrapWidth = 560};
    case Badge::PivotName:
        return {.fontSize = 10, .weight = QFont::Bold, .padding = {5, 1}};
    // Tool names come here and get pale letters on the dark translucent plate.
    default:
        return {};
    }
}

// The array points at the resource's own bytes and copies nothing, so it must not outlive them.
QByteArray BytesOf(ResourceData file)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data), static_cast<qsizetype>(file.size));
}

QFont FontOf(double pixels, QFont::Weight weight = QFont::Normal)
{
    QFont font = QGuiApplication::font();
    // Qt accepts only sizes above zero, so a tiny scale still gets one pixel.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::NoSubpixelAntialias); // The ground behind the text is not known.
    return font;
}

/// A transparent image and a painter on it.
class Sheet {
public:
    // At least one pixel each way, because a painter cannot begin on an empty image.
    explicit Sheet(QSize size) : image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied)
    {
        // A new QImage holds arbitrary bytes until it is filled.
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
    }

    /// Covers the whole sheet.
    void DrawPlate(QColor fill, QColor border, double scale)
    {
        constexpr double cornerRadius = 4;
        // A whole number of device pixels keeps the outline crisp: a scale of 1.5 gives 1, and 2.5
        // gives 2.
        const double line = std::max(1.0, std::floor(scale));
        painter.setPen(border == fill ? QPen(Qt::NoPen) : QPen(border, line));
        painter.setBrush(fill);
        // The pen is centred on the path, so without half a line of inset the outer half would
        // fall off the image.
        const double inset = border == fill ? 0 : line / 2;
        painter.drawRoundedRect(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset), cornerRadius * scale,
                                cornerRadius * scale);
    }

    /// One line, centred in `box` and cut short if it is too long.
    void DrawLine(const QString& text, const QFont& font, QColor colour, QRect box)
    {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, box.width()));
    }

    QImage Finish()
    {
        painter.end();
        return image;
    }

    QImage image;
    // Declared after the image so that it is destroyed before it; a painter must not outlive what
    // it paints on.
    QPainter painter;
};

/// Puts `badge` in the middle of a larger sheet's width, `top` pixels down.
QImage Mounted(const QImage& badge, QSize size, int top)
{
    // A badge wider than the sheet gets a negative position and loses about the same from both
    // ends.
    Sheet sheet(size);
    sheet.painter.drawImage((size.width() - badge.width()) / 2, top, badge);
    return sheet.Finish();
}

QImage PaintBadge(const Look& look, const QString& text, double scale)
{
    constexpr int alignment = Qt::AlignCenter | static_cast<int>(Qt::TextWordWrap);
    const QFont font = FontOf(look.fontSize * scale, look.weight);
    // The height of 0 does not limit the text, as only the size of the result is used.
    const QRect column(0, 0, qRound(look.wrapWidth * scale), 0);
    const QSize textSize = QFontMetrics(font).boundingRect(column, alignment, text).size();

    // The padding is rounded before it is doubled, so both sides match. A tooltip at a scale of 2
    // gains 32 pixels in width and 16 in height.
    Sheet sheet(textSize + 2 * (look.padding * scale).toSize());
    sheet.DrawPlate(look.plate, look.border, scale);
    sheet.painter.setFont(font);
    sheet.painter.setPen(look.text);

    // As wide as when it was measured, so that the lines break alike.
    const int margin = (sheet.image.width() - column.width()) / 2;
    // The margin is negative when the plate is narrower than the column. With a column of 260 and
    // a plate of 116 it is -72, so the column runs from -72 to 188 and its middle, 58, is also the
    // plate's.
    sheet.painter.drawText(QRect(margin, 0, column.width(), sheet.image.height()), alignment, text);
    return sheet.Finish();
}

} // namespace

// The conversion copies the text and copes with both sizes that wchar_t has on different
// platforms.
QString LibraryText(StringID id)
{
    return QString::fromWCharArray(ResourceProvider::getInstance().getString(id));
}

QImage LibraryImage(TextureID id)
{
    // The compass is drawn larger than its usual image. The catalogue has a finer one, under a name of its own.
    const ResourceProvider& resources = ResourceProvider::getInstance();
    const ResourceData png = id == ID_TEX_FBcompass    ? resources.getTextureByName("FBcompass_256.png")
                             : id == ID_TEX_FBcompassS ? resources.getTextureByName("FBcompassS_256.png")
                                                       : resources.getTexture(id);
    // Bytes that do not decode give a null image, for which `MakeTexture` returns no texture.
    return QImage::fromData(BytesOf(png), "PNG");
}

QCursor LibraryCursor(CursorID id, double scale)
{
    const ResourceData svg = ResourceProvider::getInstance().getCursor(id);
    if (!svg.data) {
        return Qt::ArrowCursor;
    }
    // Rendered at device size, so the vector drawing stays sharp; the pixel ratio set below brings
    // it back to its logical size on the screen.
    Sheet sheet(QSize(CURSOR_VIEW_BOX_SIZE, CURSOR_VIEW_BOX_SIZE) * scale);
    QSvgRenderer(BytesOf(svg)).render(&sheet.painter);
    QPixmap pixmap = QPixmap::fromImage(sheet.Finish());
    pixmap.setDevicePixelRatio(scale);

    // Qt scales the hotspot along with the picture everywhere but on X11.
    const CursorHotspot hotspot = GetCursorHotspot(id);
    // A hotspot at 10 with a scale of 2 becomes 20 on X11 and stays 10 elsewhere.
    const QPoint spot = QPoint(hotspot.x, hotspot.y) * (QGuiApplication::platformName() == "xcb" ? scale : 1.0);
    return QCursor(pixmap, spot.x(), spot.y());
}

QImage PaintBadge(Badge kind, const QString& text, double scale)
{
    const QImage badge = PaintBadge(LookOf(kind), text, scale);

    switch (kind) {
    case Badge::Tooltip: {
        // Empty room above keeps it clear of a mini wheel's label.
        const int room = qRound(18 * scale);
        return Mounted(badge, badge.size() + QSize(0, room), room);
    }
    // For a badge 18 pixels high, 12 empty rows are added. The image's middle is then at 15 and
    // the plate's at 9, so centring the image puts the plate 6 pixels higher.
    case Badge::PivotName:
        // It is centred near the top of the ball. Empty room below lifts it clear.
        return Mounted(badge, badge.size() + QSize(0, badge.height() * 2 / 3), 0);
    default:
        return badge;
    }
}

QImage PaintMiniWheelLabel(const QString& text, double scale)
{
    constexpr int side = 128;
    // This is 98, which leaves 30 logical pixels for the badge. At a scale of 2 the sheet is 256
    // pixels high and the badge starts at 196.
    constexpr int textTop = side * 3 / 4 + 2;
    return Mounted(PaintBadge(Badge::ToolName, text, scale), QSize(side, side) * scale, qRound(textTop * scale));
}

QImage PaintName(const QString& text, double fontSize, QSize size)
{
    Sheet sheet(size);
    const int margin = qRound(fontSize / 4);
    sheet.DrawLine(text, FontOf(fontSize), ink, sheet.image.rect().adjusted(margin, 0, -margin, 0));
    return sheet.Finish();
}

QImage PaintMenuButton(const QString& text, const QString& secondText, bool highlighted, int width, double scale)
{
    const auto pixels = [scale](double logical) { return qRound(logical * scale); };
    const int margin = pixels(6);
    const int arrowRoom = pixels(16);
    const int firstHeight = pixels(20);
    const int secondHeight = secondText.isEmpty() ? 0 : pixels(14);
    // The width left for letters. A cube 100 pixels wide at a scale of 1 leaves 78; a cube
    // narrower than 92 is treated as 92.
    const int room = std::max(width, pixels(92)) - margin - arrowRoom;
    const auto widthIn = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        // The wider of the two lines counts, as they share a font. The extra pixel keeps a text
        // that just fits from being cut short.
        return std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(secondText)) + 1;
    };

    // Smaller letters read better than a name cut short.
    QFont font = FontOf(pixels(11));
    // Goes down one device pixel at a time, at a scale of 2 from 22 to 18. A name still too wide
    // then is capped to the room below, and `DrawLine` shortens it.
    while (widthIn(font) > room && font.pixelSize() > pixels(9)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    const int textWidth = std::min(widthIn(font), room);

    Sheet sheet({margin + textWidth + arrowRoom, firstHeight + secondHeight});
    sheet.DrawPlate(highlighted ? accentWash : paper, highlighted ? accent : rule, scale);
    sheet.DrawLine(text, font, ink, {margin, 0, textWidth, firstHeight});
    // Moved up by 3 logical pixels to sit closer to the first line. Without a second text the box
    // has no height and nothing is drawn.
    sheet.DrawLine(secondText, font, softInk, {margin, firstHeight - pixels(3), textWidth, secondHeight});

    constexpr QPointF arrow[] = {{-3.5, -2}, {3.5, -2}, {0, 2}};
    // The shift is in device pixels, so it must come before the scaling, which would otherwise
    // multiply it too.
    sheet.painter.translate(margin + textWidth + arrowRoom / 2.0, firstHeight / 2.0);
    sheet.painter.scale(scale, scale);
    sheet.painter.setPen(Qt::NoPen);
    sheet.painter.setBrush(ink);
    sheet.painter.drawPolygon(arrow, std::size(arrow));
    return sheet.Finish();
}

QImage PaintBall()
{
    constexpr int side = 128;
    // The focal point lies up and to the left of the centre, which puts the highlight there. In
    // object mode the coordinates run from 0 to 1 across the shape.
    QRadialGradient light({0.5, 0.5}, 0.5, {0.35, 0.3});
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setStops(
        {{0, Qt::white}, {0.35, QColor(200, 200, 200)}, {0.85, QColor(130, 130, 130)}, {1, QColor(80, 80, 80)}});

    Sheet sheet({side, side});
    sheet.painter.setPen(Qt::NoPen);
    sheet.painter.setBrush(light);
    // The margin leaves room for the smoothed rim and keeps the texture's border transparent.
    sheet.painter.drawEllipse(sheet.image.rect().adjusted(2, 2, -2, -2));
    return sheet.Finish();
}

} // namespace Viewer
