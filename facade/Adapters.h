/*
 * Turns the events of a wheel, a storyboard and a cube into calls on the view manager that holds
 * them. An adapter registers itself when constructed and unregisters when destroyed, so the
 * manager stops listening by dropping it. Changes in what is shown or where lead to a Refresh,
 * while playback events switch the manager's playback state, which disables the cube and the bar's
 * toolbar. The other callbacks are empty.
 */
#pragma once

// How the view manager hears of what its widgets do. Each adapter listens for as long as it lives.

#include <Orvanto/cube/Facetbox.h>
#include <Orvanto/facade/ViewManager.h>
#include <Orvanto/storyboard/Storyboard.h>
#include <Orvanto/wheel/Gyrodial.h>

namespace Orvanto {

template <typename Widget, typename Observer>
class Adapter : public Observer {
public:
    // The widget is dereferenced here, so it must not be null. Observe in ViewManager.cpp makes no
    // adapter without a widget.
    Adapter(Widget* observed, ViewManager& owner) : Observer(observed), manager(owner), widget(*observed)
    {
        widget.AddObserver(this);
    }

    // A copy would never have been registered, yet its destructor would unregister it.
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;
    // The widget is held by reference and must still exist at this point.
    ~Adapter() override { widget.RemoveObserver(this); }

protected:
    ViewManager& manager;

private:
    Widget& widget;
};

class ViewManagerGyrodialObserver final : public Adapter<Gyrodial, GyrodialObserver> {
public:
    using Adapter::Adapter;

    void OnActiveWheelChanged(Gyrodial::WheelType) override
    {
        // Whoever hears of the tool's end may take the wheel out, and this adapter with it.
        ViewManager& owner = manager;
        owner.SetActiveTool(0);
        // SetGyrodial resets the observer, so this object may be gone by now and no member may be
        // read.
        owner.Refresh();
    }

    void OnWheelClosed() override { manager.Refresh(); }

    void OnRegionClicked(int) override {}
    void OnRegionDragStarted(int) override {}
    void OnRegionDragEnded() override {}
    void OnKeyDown(KeyID) override {}
    void OnKeyUp(KeyID) override {}
    void OnWelcomeItemClicked(int) override {}
    void OnWelcomeClosed() override {}
    void OnWelcomeItemMouseEnter() override {}
    void OnWelcomeItemMouseExit() override {}
};

class ViewManagerStoryboardObserver final : public Adapter<Storyboard, StoryboardObserver> {
public:
    using Adapter::Adapter;

    void OnStoryboardShown(Storyboard::Mode) override { manager.Refresh(); }
    void OnStoryboardHidden() override { manager.Refresh(); }

    // One start can be reported at several levels. That does no harm, as the manager keeps a flag
    // and not a count, and a single stop clears it.
    void OnStoryPlaybackStarted(Story*) override { manager.OnReelcastStartPlayback(); }
    void OnSequencePlaybackStarted(Sequence*) override { manager.OnReelcastStartPlayback(); }
    void OnShotPlaybackStarted(ShotSpecification*) override { manager.OnReelcastStartPlayback(); }
    void OnShotPreviewStarted(ShotSpecification*, bool) override { manager.OnReelcastStartPlayback(); }
    void OnPlaybackResumed() override { manager.OnReelcastStartPlayback(); }
    void OnPlaybackStopped() override { manager.OnReelcastStopPlayback(); }

    void OnModeChanged(Storyboard::Mode) override {}
    void OnUserAction(int) override {}
    void OnShotCreated() override {}
    void OnShotTargeted(ShotSpecification*) override {}
};

class ViewManagerFacetboxObserver final : public Adapter<Facetbox, FacetboxObserver> {
public:
    using Adapter::Adapter;

    void OnLocationChanged(FacetboxParameters::Location) override { manager.Refresh(); }

    void OnPartClicked(int) override {}
    void OnDragStarted(int) override {}
    void OnDragEnded() override {}
};

} // namespace Orvanto
