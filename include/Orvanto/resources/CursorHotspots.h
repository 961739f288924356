#pragma once

// An SVG document cannot say which of its points does the pointing, so that is stated here.
//
//     const CursorHotspot hotspot = GetCursorHotspot(id);
//     window.setCursor(QCursor(pixmap, hotspot.x, hotspot.y));

#include <Orvanto/camera/Identifiers.h>

namespace Orvanto {

/// The side of every cursor's view box. A host that renders a cursor larger scales its hotspot along.
inline constexpr int CURSOR_VIEW_BOX_SIZE = 32;

/// In view box units from the top left corner.
struct CursorHotspot {
    int x = 0;
    int y = 0;
};

/// The tip of the arrow for `ID_CUR_FBPointer`, the middle of the lens for `ID_CUR_GDZoom`, and the middle of the view
/// box for all others. Of the two cursors without an identifier, "FBPointerMac.svg" has the hotspot of
/// `ID_CUR_FBPointer` and "GDRewind.svg" has its own in the middle.
constexpr CursorHotspot GetCursorHotspot(CursorID cursor)
{
    switch (cursor) {
    case ID_CUR_FBPointer:
        return {4, 3};
    case ID_CUR_GDZoom:
        return {13, 13};
    default:
        return {CURSOR_VIEW_BOX_SIZE / 2, CURSOR_VIEW_BOX_SIZE / 2};
    }
}

} // namespace Orvanto
