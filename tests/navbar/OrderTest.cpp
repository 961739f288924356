/*
 * Runs a table of scenarios that check in which order a navigation bar calls its host and its
 * observers. The host and both observer types write to one shared log, so calls from different
 * sources can be compared as a single sequence. For each row the test prepares a bar, clears the
 * log, acts, and then compares the logged lines whose first word the row names. A hook on the log
 * adds the bar's offset whenever a move is reported, which shows the state in the middle of a
 * call.
 */
#include "ToolbarFixture.h"

#include <Orvanto/navbar/NavigationBar.h>

#include <memory>
#include <string>
#include <vector>

namespace Orvanto::Testing {
namespace {

using enum NavigationBar::ItemTag;
using enum NavigationBar::Location;

// The first row expects this item in second place, between the bar's items 5 and 1.
constexpr int earlierTag = 30;

/// Writes what the bar tells its observers to the host's log.
struct LoggingBarObserver : NavigationBarObserver {
    LoggingBarObserver(NavigationBar& bar, CallLog& log) : NavigationBarObserver(&bar), log(log)
    {
        bar.AddObserver(this);
    }

    void OnItemClicked(int tag) override { log.Add("OnItemClicked " + std::to_string(tag)); }
    bool OnItemContextMenu(int tag, int, int) override
    {
        log.Add("OnItemContextMenu " + std::to_string(tag));
        return false;
    }
    bool OnItemFlyoutPressed(int& tag, int, int) override
    {
        log.Add("OnItemFlyoutPressed " + std::to_string(tag));
        return false;
    }
    bool OnCustomizeMenu(int, int) override
    {
        log.Add("OnCustomizeMenu");
        return false;
    }
    void OnItemsPopulated() override { log.Add("OnItemsPopulated"); }
    int OnMoreMenu(int, int) override
    {
        log.Add("OnMoreMenu");
        return 0;
    }
    void OnMoreControlsVisibilityChanged(bool visible) override
    {
        log.Add("OnMoreControlsVisibilityChanged " + std::to_string(visible));
    }
    void OnPopulateApplicationItems(ToolbarItem::List&) override { log.Add("OnPopulateApplicationItems"); }
    void OnPositionChanged(bool byDrag) override { log.Add("OnPositionChanged " + std::to_string(byDrag)); }

    CallLog& log;
};

/// Writes what a toolbar tells its observers to the host's log. Its lines name no item.
struct LoggingToolbarObserver : ToolbarObserver {
    LoggingToolbarObserver(Toolbar& toolbar, CallLog& log) : ToolbarObserver(&toolbar), log(log)
    {
        toolbar.AddObserver(this);
    }

    void OnItemClicked(const ToolbarItem& item) override { Add("OnItemClicked", item); }
    bool OnItemMouseDown(const ToolbarItem& item) override { return Add("OnItemMouseDown", item); }
    void OnItemMouseEnter(const ToolbarItem& item) override { Add("OnItemMouseEnter", item); }
    void OnItemMouseExit(const ToolbarItem& item) override { Add("OnItemMouseExit", item); }
    bool OnItemFlyoutOpened(ToolbarItem& item) override { return Add("OnItemFlyoutOpened", item); }
    bool OnItemContextMenu(const ToolbarItem& item) override { return Add("OnItemContextMenu", item); }
    void OnItemVisibilityChanged(const ToolbarItem& item) override { Add("OnItemVisibilityChanged", item); }
    // Named apart from the bar's OnPositionChanged, because both observers share a log and rows
    // pick lines by their first word.
    void OnPositionChanged() override { log.Add("OnToolbarPositionChanged"); }
    void OnToolbarDragged() override { log.Add("OnToolbarDragged"); }

    // Logs the name and the tag, such as OnItemClicked 20, and returns false so that the bool
    // callbacks can hand its result straight back.
    bool Add(const char* name, const ToolbarItem& item)
    {
        log.Add(name + (" " + std::to_string(item.GetTag())));
        return false;
    }

    CallLog& log;
};

/// A bar whose toolbar may hold an item before the bar fills it, and may be watched from the start.
class MadeBar : public NavigationBar {
public:
    explicit MadeBar(CallLog& log) : log(log) {}

    // InstantiateToolbar reads this flag and the next, so a row has to set them in prepare, before
    // Create.
    bool prefilled = false;
    bool watched = false;
    std::unique_ptr<LoggingToolbarObserver> watcher;

protected:
    Toolbar* InstantiateToolbar() override
    {
        auto* const made = new Toolbar;
        if (prefilled) {
            made->GetItems().Append(MakeItem(earlierTag));
        }
        // Watching begins before the bar gets the toolbar, so even a move made during Create is
        // logged.
        if (watched) {
            watcher = std::make_unique<LoggingToolbarObserver>(*made, log);
        }
        return made;
    }

private:
    CallLog& log;
};

class BarOrderTest;

struct BarOrder {
    const char* name;
    void (*prepare)(BarOrderTest&);
    void (*act)(BarOrderTest&);
    // First words of the log lines to compare with calls; lines that start with another word are
    // ignored.
    std::vector<std::string_view> names;
    std::vector<std::string> calls;
};

void PrintTo(const BarOrder& order, std::ostream* out)
{
    *out << order.name;
}

class BarOrderTest : public testing::TestWithParam<BarOrder> {
public:
    BarOrderTest()
    {
        host.Connect(bar);
        host.draw = [this] { bar.Draw(); };

        // Where the bar is while it says that it moved. Asking must not change where it goes.
        host.log.onCall = [this](const std::string& call) {
            // The bar's line carries a number after the name, the toolbar's does not. The Offset
            // line logged below matches neither test, so it cannot set off another.
            const bool moved = call.starts_with("OnPositionChanged") || call == "OnToolbarPositionChanged";
            if (moved && bar.GetToolbar()) {
                LogOffset();
            }
        };
    }

    ~BarOrderTest() override
    {
        // Replaces the hook before Destroy, so that a move reported during teardown no longer
        // queries the bar.
        host.log.onCall = [](const std::string&) {};
        bar.Destroy();
    }

    void Start()
    {
        ASSERT_TRUE(bar.Create());
        bar.SetViewportSize(TestHost::width, TestHost::height);
        host.Settle();
    }

    void LogItems()
    {
        const ToolbarItem::List& items = bar.GetToolbar()->GetItems();
        for (std::size_t i = 0; i < items.GetCount(); ++i) {
            host.log.Add("Item " + std::to_string(items.GetAt(i).GetTag()));
        }
    }

    void LogOffset()
    {
        const Vector2 offset = bar.GetLocationOffset();
        // Rounding makes an offset of 99.9999 read 100, so the expected lines can be whole
        // numbers.
        host.log.Add("Offset " + std::to_string(std::lround(offset.x)) + " " + std::to_string(std::lround(offset.y)));
    }

    void LogSliding() { host.log.Add(bar.GetToolbar()->GetToolbarBounds().IsChangingInTime() ? "Sliding" : "Jumping"); }

    // Declared before the bar, observer and mouse, which refer to it or to the bar, and so
    // destroyed after them.
    TestHost host;
    MadeBar bar{host.log};
    LoggingBarObserver observer{bar, host.log};
    Mouse<NavigationBar> mouse{bar};
};

const BarOrder barOrders[] = {
    {"TheCubeButtonGoesBeforeAllElseAndTheFlyoutTakesItsFirstWheel",
     [](BarOrderTest& t) { t.bar.prefilled = true; },
     [](BarOrderTest& t) {
         // The items are listed after Create returns, so their lines follow the calls. String 89
         // is asked for last, after 98, yet still before OnItemsPopulated.
         t.bar.Create();
         t.LogItems();
     },
     {"GetString", "OnPopulateApplicationItems", "OnItemsPopulated", "Item"},
     {"GetString 86", "GetString 87", "GetString 88",     "GetString 90", "GetString 91", "GetString 92",
      "GetString 93", "GetString 94", "GetString 95",     "GetString 96", "GetString 97", "OnPopulateApplicationItems",
      "GetString 98", "GetString 89", "OnItemsPopulated", "Item 5",       "Item 30",      "Item 1",
      "Item 2",       "Item 3",       "Item 6",           "Item 44",      "Item 45",      "Item 13",
      "Item 4"}},
    {"CreatePlacesTheToolbarBeforeItsOffset",
     [](BarOrderTest& t) {
         // Both settings precede Create. During the toolbar's own notice the offset still reads 0
         // 0, and once Create returns it reads 100 0.
         t.bar.watched = true;
         t.bar.SetLocation(NAVBAR_LOCATION_TOP, {100, 0});
     },
     [](BarOrderTest& t) {
         t.bar.Create();
         t.LogOffset();
     },
     {"OnToolbarPositionChanged", "Offset"},
     {"OnToolbarPositionChanged", "Offset 0 0", "Offset 100 0"}},
    {"SetLocationPlacesTheToolbarBeforeItsOffset",
     [](BarOrderTest& t) { t.Start(); },
     [](BarOrderTest& t) {
         t.bar.SetLocation(NAVBAR_LOCATION_TOP, {100, 0});
         t.LogOffset();
     },
     {"OnPositionChanged", "Offset"},
     {"OnPositionChanged 0", "Offset 0 0", "Offset 100 0"}},
    {"ADropInPlaceLeavesTheSlideToTheNextLayout",
     [](BarOrderTest& t) {
         t.Start();
         t.bar.SetLinkedToFacetbox(false);
         t.host.Settle();
     },
     [](BarOrderTest& t) {
         // A click presses and releases the grip on one pixel, so the bar reports a drag that ends
         // where it began.
         t.mouse.Click(ItemOf(*t.bar.GetToolbar(), NAVBAR_ITEM_GRIP).GetBounds());
         t.bar.SetViewportSize(TestHost::width, TestHost::height - 100);
         // Both outcomes are among the row's names, so a jump would show up in the comparison
         // instead of being filtered out.
         t.LogSliding();
     },
     {"OnPositionChanged", "Sliding", "Jumping"},
     {"OnPositionChanged 1", "Sliding"}},
};

TEST_P(BarOrderTest, TheHostSeesTheCallsInOrder)
{
    GetParam().prepare(*this);
    host.LogCalls();
    // Drops what prepare caused, leaving the calls made by act.
    host.log.Clear();
    GetParam().act(*this);

    std::vector<std::string> seen;
    for (const std::string& call : host.log.calls) {
        // A line without a space is taken whole, since find then returns npos: GetString 86 gives
        // GetString, OnItemsPopulated stays as it is.
        const std::string_view name = std::string_view(call).substr(0, call.find(' '));
        if (std::ranges::find(GetParam().names, name) != GetParam().names.end()) {
            seen.push_back(call);
        }
    }
    EXPECT_THAT(seen, testing::ElementsAreArray(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(, BarOrderTest, testing::ValuesIn(barOrders),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Orvanto::Testing
