#pragma once

#include <Orvanto/Orvanto.h>

#include <functional>

namespace Orvanto::Testing {

/// The ids of the registered tools, which are also the tags of their buttons on the navigation bar.
enum ToolID {
    orbitToolID = 20,
    panToolID,
    zoomToolID,
    rectZoomToolID,
    lookToolID,
    lookAtToolID,
    walkToolID,
    centerToolID,
    endOfToolIDs
};

/// One of every widget, with what an application puts around them: tools with buttons on the bar, a toolbar of its own
/// on the left edge, a shot editor and an undo queue. It works with any engine and renderer. Declare it after those
/// and before the manager.
class Widgets {
public:
    /// The one button of `toolbar`.
    static constexpr int toolbarTag = 100;

    Widgets();

    /// Sets every widget and registers every tool. From then on the bar's buttons do what they show.
    void HandTo(ViewManager& manager);

    /// Two sequences of two one-second orbits each, from four sides of `camera`'s target.
    static Story* NewStory(const CameraParameters& camera);

private:
    class BarButtons : public NavigationBarObserver {
    public:
        explicit BarButtons(NavigationBar* bar) : NavigationBarObserver(bar) {}

        void OnItemClicked(int tag) override;
        void OnPopulateApplicationItems(ToolbarItem::List& items) override;
        void OnPositionChanged(bool byDrag) override;

        bool OnItemContextMenu(int, int, int) override { return false; }
        bool OnItemFlyoutPressed(int&, int, int) override { return false; }
        bool OnCustomizeMenu(int, int) override { return false; }
        void OnItemsPopulated() override {}
        int OnMoreMenu(int, int) override { return 0; }
        void OnMoreControlsVisibilityChanged(bool) override {}

        ViewManager* manager = nullptr;
    };

    BarButtons barButtons{&bar};

public:
    /// A dialog with no controls, whose buttons anybody may press.
    struct Editor : ShotEditor {
        using ShotEditor::CancelRecordWalk;
        using ShotEditor::PreviewShot;
        using ShotEditor::RecordWalk;
        using ShotEditor::ResetCamera;
        using ShotEditor::ResetParameters;

        bool IsVisible() override { return visible; }
        void SetVisible(bool show) override { visible = show; }
        void OnPreviewChanged(bool) override { onNews(); }
        void OnRecordWalkChanged(bool) override { onNews(); }
        bool UpdateData(bool) override { return true; }

        bool visible = false;
        std::function<void()> onNews = [] {};
    };

    Gyrodial wheel;
    Facetbox cube;
    NavigationBar bar;
    Toolbar toolbar;
    Editor editor;
    UndoQueue undoQueue;
    Storyboard storyboard;
    Cam3DController controller;
};

} // namespace Orvanto::Testing
