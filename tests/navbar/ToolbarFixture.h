/*
 * Holds the toolbar, pointer and recording observer that the toolbar's tests share, with helpers
 * to find items and compare rectangles. A test sends pointer events through the mouse into the
 * toolbar's handlers, the toolbar tells the diary what happened, and the test takes the diary's
 * lines or reads a frame drawn by the host. The fixture settles the toolbar and empties the diary
 * before each test, so that news from the setup does not mix with the test's own.
 */
#pragma once

#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/navbar/Toolbar.h>

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <utility>

namespace Orvanto::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// Left, bottom, right, top.
using Sides = std::array<double, 4>;

inline Sides SidesOf(const Box2& box)
{
    return {box.Min().x, box.Min().y, box.Max().x, box.Max().y};
}

// PeekValue gives the bounds as they are at this moment, also in the middle of a slide.
inline Sides SidesOf(const Toolbar& toolbar)
{
    return SidesOf(toolbar.GetToolbarBounds().PeekValue());
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to 1
// and one from 1 to 2 fail on 1 < 1.
inline bool Overlap(const Sides& a, const Sides& b)
{
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

inline bool Contains(const Sides& outer, const Sides& inner)
{
    return outer[0] <= inner[0] && outer[1] <= inner[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

/// Throws for a tag that is not there.
inline ToolbarItem& ItemOf(Toolbar& toolbar, int tag)
{
    // Looks at the toolbar's own items and not inside flyouts: Zoom gives the flyout, not its
    // first child with the same tag, and ZoomAll is not found.
    std::size_t index = 0;
    while (toolbar.GetItems().GetAt(index).GetTag() != tag) {
        ++index;
    }
    return toolbar.GetItems().GetAt(index);
}

inline ToolbarItem MakeItem(int tag, ToolbarItem::Type type = ToolbarItem::ITEM_TYPE_BUTTON, int width = 28,
                            int height = 28, TextureID image = ID_TEX_NONE)
{
    ToolbarItem item;
    item.SetTag(tag);
    item.SetType(type);
    item.SetSize(width, height);
    item.SetIcon(image, 32, 32);
    item.SetTooltip(L"tip " + std::to_wstring(tag));
    return item;
}

struct Pixel {
    Pixel(int x, int y) : x(x), y(y) {}
    // Implicit, so that a box can be passed wherever a pixel is expected and stands for its
    // centre.
    Pixel(const Box2& box) : x(Whole(box.center.x)), y(Whole(box.center.y)) {}

    // Clamped first, because converting a double outside int's range is undefined. The fraction is
    // cut off: 781.5 gives 781.
    static int Whole(double value) { return static_cast<int>(Math::Clamp(value, INT_MIN, INT_MAX)); }

    int x;
    int y;
};

/// The pointer, as a window system reports it: it moves to a place before a button changes there.
template <typename Widget>
struct Mouse {
    bool Move(Pixel at) { return widget.OnMouseMove(at.x, at.y); }

    bool Press(Pixel at)
    {
        Move(at);
        return widget.OnLeftMouseDown(at.x, at.y);
    }

    bool Release(Pixel at)
    {
        Move(at);
        return widget.OnLeftMouseUp(at.x, at.y);
    }

    // An unhandled press ends it: Release, and with it the move to the target, is then left out
    // and the result is false.
    bool Drag(Pixel from, Pixel to) { return Press(from) && Release(to); }
    bool Click(Pixel at) { return Drag(at, at); }

    Widget& widget;
};

/// Writes down what an observer hears, and lets a test act while it is told.
struct Diary {
    void Note(const std::string& news)
    {
        // Stored before the callback runs, so a test acting there finds the news already in heard.
        heard.push_back(news);
        whenTold(news);
    }

    void Note(const std::string& news, int number) { Note(news + " " + std::to_string(number)); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    // Does nothing by default, since calling an empty std::function throws.
    std::function<void(const std::string&)> whenTold = [](const std::string&) {};
};

struct ToolbarDiary : ToolbarObserver, Diary {
    explicit ToolbarDiary(Toolbar& toolbar) : ToolbarObserver(&toolbar) { toolbar.AddObserver(this); }

    void OnItemClicked(const ToolbarItem& item) override { Note("click", item.GetTag()); }
    bool OnItemMouseDown(const ToolbarItem& item) override { return Answer("down", item); }
    void OnItemMouseEnter(const ToolbarItem& item) override { Note("enter", item.GetTag()); }
    void OnItemMouseExit(const ToolbarItem& item) override { Note("exit", item.GetTag()); }
    bool OnItemFlyoutOpened(ToolbarItem& item) override { return Answer("flyout", item); }
    bool OnItemContextMenu(const ToolbarItem& item) override { return Answer("menu", item); }
    void OnItemVisibilityChanged(const ToolbarItem& item) override
    {
        Note(item.IsHidden() ? "hidden" : "shown", item.GetTag());
    }
    void OnPositionChanged() override { Note("moved"); }
    void OnToolbarDragged() override { Note("dragged"); }

    bool Answer(const std::string& news, const ToolbarItem& item)
    {
        Note(news, item.GetTag());
        return handles;
    }

    // Returned by the down, flyout and menu callbacks, so a test can choose what the toolbar is
    // told there.
    bool handles = false;
};

/// A toolbar with one item of each type, at rest at the right edge, where it spans (764, 232) to (800, 368).
class ToolbarTest : public testing::Test {
protected:
    enum Tag {
        Close = 1,
        Customize = 2,
        Grip = 3,
        More = 4,
        Pan = 20,
        Separator = 21,
        Zoom = 22,
        ZoomAll = 23, ///< The flyout's second child.
        Orbit = 24,
    };

    ToolbarTest()
    {
        using enum ToolbarItem::Type;
        ToolbarItem flyout = MakeItem(Zoom, ITEM_TYPE_FLYOUT, 28, 28, ID_TEX_NavBarZoom);
        flyout.SetFlyoutIconSize(10);
        flyout.GetFlyoutItems().Append(MakeItem(Zoom, ITEM_TYPE_BUTTON, 0, 0, ID_TEX_NavBarZoom));
        flyout.GetFlyoutItems().Append(MakeItem(ZoomAll, ITEM_TYPE_BUTTON, 0, 0, ID_TEX_NavBarZoomAll));
        for (const ToolbarItem& item :
             {MakeItem(Close, ITEM_TYPE_CLOSE, 10, 10), MakeItem(Customize, ITEM_TYPE_CUSTOMIZE, 10, 10),
              MakeItem(Grip, ITEM_TYPE_GRIP, 24, 12), MakeItem(Pan, ITEM_TYPE_BUTTON, 28, 28, ID_TEX_NavBarPan),
              MakeItem(Separator, ITEM_TYPE_SEPARATOR, 4, 4), flyout,
              MakeItem(Orbit, ITEM_TYPE_SPECIAL, 28, 28, ID_TEX_NavBarOrbit), MakeItem(More, ITEM_TYPE_MORE, 12, 12)}) {
            toolbar.GetItems().Append(item);
        }
        toolbar.SetFlyoutIcon(ID_TEX_NavBarFlyout, 8, 8);
        toolbar.SetGripHandleIcon(Toolbar::ORIENTATION_VERTICAL, ID_TEX_NavBarGripVertical, 32, 4);
        toolbar.SetGripHandleIcon(Toolbar::ORIENTATION_HORIZONTAL, ID_TEX_NavBarGripHorizontal, 4, 32);
        toolbar.SetCornerIcons(ID_TEX_NavBarCornerTL, ID_TEX_NavBarCornerTR, ID_TEX_NavBarCornerBL,
                               ID_TEX_NavBarCornerBR, 8, 8);
        toolbar.SetCornerHighlightedIcons(ID_TEX_NavBarCornerTLS, ID_TEX_NavBarCornerTRS, ID_TEX_NavBarCornerBLS,
                                          ID_TEX_NavBarCornerBRS, 8, 8);
        host.Connect(toolbar);
        host.draw = [this] { toolbar.Draw(); };
        toolbar.Create();
        toolbar.SetVisible(true);
        toolbar.SetViewportSize(TestHost::width, TestHost::height);
        host.Settle();
        diary.Take();
    }

    ToolbarItem& Item(int tag) { return ItemOf(toolbar, tag); }
    Box2 Cell(int tag) { return Item(tag).GetBounds(); }
    Box2 Arrow() { return Item(Zoom).GetFlyoutIconBounds(); }
    // Draws a new frame at each call. at(0) throws when Pan is not drawn, so this cannot be used
    // once the toolbar has gone from the frame.
    double DrawnOpacity() { return host.Draw().Images(ID_TEX_NavBarPan).at(0).opacity; }

    void Dock(Toolbar::Position position)
    {
        toolbar.SetPosition(position);
        host.Settle();
        diary.Take();
    }

    /// Drags by the grip until the toolbar's centre is at a pixel.
    void DragCenterTo(Pixel target)
    {
        // Both are read before the press, since the drag moves them. From a centre at (782, 300),
        // the target (118, 300) takes the grip 664 pixels to the left and keeps its height.
        const Pixel grip = Cell(Grip);
        const Pixel center = toolbar.GetToolbarBounds().PeekValue();
        ASSERT_TRUE(mouse.Drag(grip, {grip.x + target.x - center.x, grip.y + target.y - center.y}));
    }

    // Declared first, and so destroyed last, after the toolbar connected to it.
    TestHost host;
    Toolbar toolbar;
    ToolbarDiary diary{toolbar};
    Mouse<Toolbar> mouse{toolbar};
};

} // namespace Orvanto::Testing
