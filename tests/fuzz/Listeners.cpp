// The host's ears: each notification is a moment at which the trial may answer with a call of its own.

#include "fuzz/Trial.h"

namespace Orvanto::Fuzzing {
namespace {

using News = Trial::News;

/// Observes `Subject` for as long as it lives.
template <typename Subject, typename Observer, News news>
class Listener : public Observer {
public:
    // The subject reaches the observer's base class first and registration comes last, when `app`
    // and `subject` are bound, so a notification that ends in Hear finds its trial.
    Listener(Trial& app, Subject& subject) : Observer(&subject), app(app), subject(subject)
    {
        subject.AddObserver(this);
    }

    // The subject is only referred to, so it has to outlive this listener. Without the removal it
    // would go on notifying an observer that is gone.
    ~Listener() override { subject.RemoveObserver(this); }

protected:
    // The default argument is evaluated where Hear is called, so `what` is the name of the calling
    // override, such as "OnWheelClosed". Writing __func__ in the body would give "Hear" for all of
    // them.
    void Hear(News kind = news, const char* what = __builtin_FUNCTION()) { app.Hear(kind, what); }

    Trial& app;

private:
    Subject& subject;
};

// Stands apart from Listener because the engine has its own pair of calls to add and remove an
// operation observer. Each override passes its own __func__, as there is no Hear here to find the
// caller's name.
class OperationListener : public OperationObserver {
public:
    explicit OperationListener(Trial& app) : app(app) { app.engine.AddOperationObserver(this); }
    ~OperationListener() override { app.engine.RemoveOperationObserver(this); }

    void OnBeginOperation(OperationType, CameraParameters&) override { app.Hear(News::Operation, __func__); }
    void OnPerformOperation(OperationType, double, CameraParameters&) override { app.Hear(News::Operation, __func__); }
    void OnEndOperation(OperationType) override { app.Hear(News::Operation, __func__); }

private:
    Trial& app;
};

struct HistoryListener : Listener<RewindHistory, RewindHistoryObserver, News::History> {
    using Listener::Listener;

    void OnCurrentElementChanged(int) override { Hear(); }
    void OnElementAdded(int, const CameraParameters&) override { Hear(); }
    void OnElementUpdated(int, const CameraParameters&) override { Hear(); }
    void OnElementRemoved(int) override { Hear(); }
    void OnHistoryCleared() override { Hear(); }
    void OnTimelineClosed() override { Hear(); }
    void OnTimelineOpened() override { Hear(); }
    void OnTimelineSlid(int, double) override { Hear(); }
};

struct WheelListener : Listener<Gyrodial, GyrodialObserver, News::Wheel> {
    using Listener::Listener;

    void OnActiveWheelChanged(Gyrodial::WheelType) override { Hear(); }
    void OnWheelClosed() override { Hear(); }
    void OnRegionClicked(int) override { Hear(); }
    void OnRegionDragStarted(int) override { Hear(); }
    void OnRegionDragEnded() override { Hear(); }
    void OnKeyDown(KeyID) override { Hear(); }
    void OnKeyUp(KeyID) override { Hear(); }
    void OnWelcomeItemClicked(int) override { Hear(); }
    void OnWelcomeClosed() override { Hear(); }
    void OnWelcomeItemMouseEnter() override { Hear(); }
    void OnWelcomeItemMouseExit() override { Hear(); }
};

struct CubeListener : Listener<Facetbox, FacetboxObserver, News::Cube> {
    using Listener::Listener;

    void OnPartClicked(int) override { Hear(); }
    void OnDragStarted(int) override { Hear(); }
    void OnDragEnded() override { Hear(); }
    void OnLocationChanged(FacetboxParameters::Location) override { Hear(); }
};

struct BarListener : Listener<NavigationBar, NavigationBarObserver, News::Bar> {
    using Listener::Listener;

    void OnItemClicked(int) override { Hear(); }
    void OnItemsPopulated() override { Hear(); }
    void OnMoreControlsVisibilityChanged(bool) override { Hear(); }
    // The list stays as it comes, and the trial gets no turn here, unlike in the notifications
    // around it.
    void OnPopulateApplicationItems(ToolbarItem::List&) override {}
    void OnPositionChanged(bool) override { Hear(); }

    // A menu counts as handled when something was chosen, so tag 0 turns into false.
    bool OnItemContextMenu(int, int, int) override { return RunMenu() != 0; }
    bool OnCustomizeMenu(int, int) override { return RunMenu() != 0; }
    int OnMoreMenu(int, int) override { return RunMenu(); }

    bool OnItemFlyoutPressed(int& tag, int, int) override
    {
        tag = RunMenu();
        return tag != 0;
    }

    /// The tag that the user chose, or 0.
    int RunMenu(const char* what = __builtin_FUNCTION())
    {
        // The trial hears of the menu before the choice is drawn, as actions may run while a menu
        // is open. An action performed there reseeds menuDice, so the draw below depends on it.
        // `what` is handed on, or a trace would name RunMenu instead of the notification.
        Hear(News::Menu, what);
        // Nothing is chosen in one case of four, and also when Below gives 0, as it counts from
        // there.
        return app.menuDice.OneIn(4) ? 0 : app.menuDice.Below(Testing::endOfToolIDs);
    }
};

struct StoryboardListener : Listener<Storyboard, StoryboardObserver, News::Storyboard> {
    using Listener::Listener;

    void OnStoryboardShown(Storyboard::Mode) override { Hear(); }
    void OnStoryboardHidden() override { Hear(); }
    void OnModeChanged(Storyboard::Mode) override { Hear(); }
    void OnUserAction(int) override { Hear(); }
    void OnShotCreated() override { Hear(); }
    void OnStoryPlaybackStarted(Story*) override { Hear(); }
    void OnSequencePlaybackStarted(Sequence*) override { Hear(); }
    void OnShotPlaybackStarted(ShotSpecification*) override { Hear(); }
    void OnShotPreviewStarted(ShotSpecification*, bool) override { Hear(); }
    void OnPlaybackStopped() override { Hear(); }
    void OnPlaybackResumed() override { Hear(); }
    void OnShotTargeted(ShotSpecification*) override { Hear(); }
};

struct ControllerListener : Listener<Cam3DController, Cam3DControllerObserver, News::Controller> {
    using Listener::Listener;

    void OnInput(double, double, double, double, double, double) override { Hear(); }
    void OnKeyDown(Cam3DControllerKeyID) override { Hear(); }
    void OnKeyUp(Cam3DControllerKeyID) override { Hear(); }
    void OnNavigationModeChanged(Cam3DControllerParameters::NavigationMode) override { Hear(); }
};

struct Listeners {
    explicit Listeners(Trial& app) : app(app)
    {
        // Both hooks capture the trial itself, not the constructor's parameter, so they stay valid
        // after the constructor returns.
        app.renderer.whileMenuIsOpen = [&app] { app.Hear(News::Menu, "OpenMenu"); };
        app.editor.onNews = [&app] { app.Hear(News::Editor, "ShotEditor"); };
    }

    ~Listeners()
    {
        // The hooks belong to the trial's base, which outlives the listeners. Empty functions take
        // their place, so both can still be called once the listeners are gone.
        app.renderer.whileMenuIsOpen = app.editor.onNews = [] {};
    }

    // Declared first because the listeners below are made from it, in the order in which they are
    // declared.
    Trial& app;
    OperationListener operations{app};
    HistoryListener history{app, app.History()};
    WheelListener wheel{app, app.wheel};
    CubeListener cube{app, app.cube};
    BarListener bar{app, app.bar};
    StoryboardListener storyboard{app, app.storyboard};
    ControllerListener controller{app, app.controller};
};

} // namespace

std::shared_ptr<void> Listen(Trial& app)
{
    // The pointer to void still remembers how to delete a Listeners, so dropping the last copy
    // unregisters everything while the type stays private to these lines.
    return std::make_shared<Listeners>(app);
}

} // namespace Orvanto::Fuzzing
