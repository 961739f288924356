#pragma once

#include "support/Sector.h"
#include "support/TestHost.h"
#include "support/Widgets.h"

namespace Orvanto::Testing {

/// A whole application: the test host with every widget, wired through a created `ViewManager`, and a user who works
/// it through that manager alone. The wheel starts closed, the storyboard hidden with a story in it, and no tool
/// active.
///
///     FacadeHost app;
///     app.Click(app.BarButton(orbitToolID));
///     app.Drag({400, 300}, {450, 300});
///     app.ExpectAtRest();
///
/// Anything may be done to it at any moment. Only the functions that say so report violations of their own.
class FacadeHost : public TestHost, public Widgets {
public:
    explicit FacadeHost(std::unique_ptr<ViewManager> ownManager = std::make_unique<ViewManager>(),
                        ProjectionType projection = PROJECTION_PERSPECTIVE);
    ~FacadeHost();

    /// Creates the manager, and gives the storyboard the editor and the story that a `Destroy` takes from it.
    bool Create();

    /// The window's size changes.
    void Resize(int newWidth, int newHeight);

    // The user. A frame follows each event, and each gives what the manager answered to its last one.

    bool MoveTo(const Vector2& pixel);
    bool Press();
    bool Release();
    bool Click(const Vector2& pixel);
    bool RightClick(const Vector2& pixel);
    bool Roll(int notches);
    bool Type(KeyID key);

    /// Presses and moves in a few steps. The button stays down.
    void Pull(const Vector2& from, const Vector2& to);
    bool Drag(const Vector2& from, const Vector2& to);

    /// Opens a wheel with its centre at the viewport's.
    void OpenWheel(Gyrodial::WheelType type = Gyrodial::WHEEL_TYPE_FULL_NAVIGATION);

    // Where things are. It is a violation when they aren't shown.

    Vector2 SectorPixel(Sector sector);
    Vector2 BarButton(int tag);
    Vector2 ToolbarButton();
    Vector2 CubeCenter();

    /// Runs frames until none is asked for. It is then a violation when anything still moves the camera, counts as
    /// dragged or shows the pivot ball.
    void ExpectAtRest();

    RewindHistory& History() { return *wheel.GetHistory(); }

    Vector2 pointer;

    /// May be deleted early.
    std::unique_ptr<ViewManager> manager;

private:
    bool Send(bool (ViewManager::*event)(int, int));
};

} // namespace Orvanto::Testing
