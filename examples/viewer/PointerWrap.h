#pragma once

#include <QPoint>
#include <QSize>

#include <optional>
#include <utility>

namespace Viewer {

/// Lets a drag run on past the viewport's edges: the pointer comes back in at the opposite one, while the positions
/// that the library hears carry on as though it had not.
class PointerWrap {
public:
    /// Where the drag is, now that the pointer is at `pixel`.
    QPoint Follow(QPoint pixel, QSize viewport)
    {
        // Events from before a jump may arrive after it. Of all the places that a pixel can stand for, the one nearest
        // the last is right either way.
        if (!unwrapped) {
            return pixel;
        }
        const QSize lap = Lap(viewport);
        const auto nearest = [](int value, int last, int period) {
            return value + period * qRound(static_cast<double>(last - value) / period);
        };
        unwrapped = {nearest(pixel.x(), unwrapped->x(), lap.width()), nearest(pixel.y(), unwrapped->y(), lap.height())};
        return *unwrapped;
    }

    /// Where to put a pointer that has reached an edge. Nothing while it is inside.
    std::optional<QPoint> Jump(QPoint pixel, QSize viewport)
    {
        const QSize lap = Lap(viewport);
        const auto inside = [](int value, int period) { return ((value - 1) % period + period) % period + 1; };
        const QPoint landing(inside(pixel.x(), lap.width()), inside(pixel.y(), lap.height()));
        if (landing == pixel) {
            return std::nullopt;
        }
        unwrapped = unwrapped.value_or(pixel);
        return landing;
    }

    /// Ends the drag. True when the pointer had jumped.
    bool Reset() { return std::exchange(unwrapped, std::nullopt).has_value(); }

private:
    /// The outermost pixels count as outside, since the screen may end there.
    static QSize Lap(QSize viewport) { return (viewport - QSize(2, 2)).expandedTo({1, 1}); }

    std::optional<QPoint> unwrapped;
};

} // namespace Viewer
