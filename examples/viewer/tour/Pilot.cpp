/*
 * Operates the viewer as a user would, from a script on a second thread, while Qt's event loop
 * keeps the main one. The script's actions go out through the desk, and work on widgets is passed
 * to the main thread with `OnWindowThread`. The two sides keep in step through `AwaitDelivery`,
 * which waits until the window has taken the events sent so far, and `WaitUntil`, which polls for
 * a state. Gestures such as `Click`, `Drag` and `Choose` are built from these.
 */
#include "tour/Pilot.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QToolTip>
#include <QtMath>

#include <stdexcept>
#include <thread>

#include <xcb/xcb.h>

using namespace Orvanto;
using namespace std::chrono_literals;

namespace Viewer {
namespace {

/// Long, for a busy machine that draws without a graphics card.
constexpr auto patience = 60s;

/// Counts the desk's notices as Qt takes them from its queue of events.
class NoticeCounter : public QAbstractNativeEventFilter {
public:
    static inline int count = 0;

    bool nativeEventFilter(const QByteArray& /*type*/, void* message, qintptr* /*result*/) override
    {
        constexpr int sentByClient = 0x80;
        const auto& event = *static_cast<const xcb_client_message_event_t*>(message);
        // All events begin with `response_type`, so it can be read before the kind is known. The
        // `type` is looked at just for client messages, where it exists.
        const bool notice = event.response_type == (XCB_CLIENT_MESSAGE | sentByClient) && event.type == XCB_ATOM_NOTICE;
        count += notice;
        // Returning true keeps the notice from Qt, which has no use for it.
        return notice;
    }
};

/// The library's time. It can be stopped, so that a click is a short one however long the machine takes over it.
class StoppableClock {
public:
    static double Now() { return stoppedAt.value_or(Steady() - lost); }
    static void Stop() { stoppedAt = Now(); }

    static void Resume()
    {
        // Has to come before the reset, while `Now` still gives the time of the stop. Stopped at
        // 10 and resumed when the steady clock shows 13, `lost` becomes 3 and time goes on from 10
        // without a jump.
        lost = Steady() - Now();
        stoppedAt.reset();
    }

private:
    static double Steady()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    static inline std::optional<double> stoppedAt;
    static inline double lost = 0;
};

// The tag must be that of an item in the bar, since the search has no other end.
const ToolbarItem& BarItem(Navigation& navigation, int tag)
{
    const ToolbarItem::List& items = navigation.bar.GetToolbar()->GetItems();
    std::size_t index = 0;
    while (items.GetAt(index).GetTag() != tag) {
        ++index;
    }
    return items.GetAt(index);
}

// Gives the place to click for the first choice whose text begins with `text`. An open menu is
// searched first, then the visible buttons of all windows; nothing is returned if neither has it.
std::optional<QPoint> FindChoice(const QString& text)
{
    if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(text)) {
                return menu->mapToGlobal(menu->actionGeometry(action).center());
            }
        }
    }
    for (const QWidget* widget : QApplication::allWidgets()) {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (button && button->isVisible() && button->text().startsWith(text)) {
            // Toward the left, since a check box reacts only as far as its text reaches.
            return button->mapToGlobal(QPoint(30, button->height() / 2));
        }
    }
    return std::nullopt;
}

} // namespace

int Pilot::Fly(const std::function<int()>& script)
{
    // Otherwise closing the script's window would end the event loop while the script still runs.
    QApplication::setQuitOnLastWindowClosed(false);
    Platform::SetClock(StoppableClock::Now);
    NoticeCounter notices;
    qApp->installNativeEventFilter(&notices);

    // Declared after `notices`, so the thread is joined before the filter is destroyed. An
    // exception must not leave `script`, because one that escapes a thread ends the process.
    const std::jthread pilot([&script] {
        const int result = script();
        // Runs on the main thread, from its queue. Even a script that ends before `exec` begins is
        // not missed, as the call waits there.
        QMetaObject::invokeMethod(qApp, [result] { QApplication::exit(result); });
    });
    return QApplication::exec();
}

void Pilot::OnWindowThread(const std::function<void()>& function)
{
    // Blocks until the function has run, so callers may capture their locals by reference. Called
    // on the window's own thread it would wait for itself forever.
    QMetaObject::invokeMethod(qApp, function, Qt::BlockingQueuedConnection);
}

Pilot::Pilot()
{
    OnWindowThread([this] {
        window.reset(new Window);
        // The signal arrives on the window's thread, so `frames` is raised there.
        QObject::connect(&window->GetViewport(), &QOpenGLWidget::frameSwapped, [this] { ++frames; });
        // Widgets measure in logical pixels and the desk in the screen's own; this factor leads
        // from one to the other.
        scale = window->devicePixelRatioF();
        window->setGeometry(window->screen()->geometry());
        window->show();
    });
    WaitUntil("the first frame", [this](Navigation&) { return frames > 0; });
    OnWindowThread([this] { window->activateWindow(); });
    MoveTo(ViewportArea().center());
    Settle();
}

Pilot::~Pilot()
{
    // A script that failed may have left the button down.
    desk.SetButton(Desk::leftButton, false);
}

void Pilot::WindowCloser::operator()(Window* closing) const
{
    // A menu runs an event loop of its own inside the window's code, and deleting the window then
    // would pull it away from under that code. So each round closes one popup or, once just the
    // main loop is left, deletes the window and clears `closing`, which ends the loop.
    while (closing) {
        OnWindowThread([&closing] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            } else if (QThread::currentThread()->loopLevel() == 1) {
                delete std::exchange(closing, nullptr);
            }
        });
    }
}

CameraParameters Pilot::Camera()
{
    return Ask([](Navigation& navigation) { return navigation.engine.Camera(); });
}

int Pilot::FramesDrawn()
{
    return Ask([this](Navigation&) { return frames; });
}

// The hands

void Pilot::AwaitDelivery()
{
    // The second round is for the events that the window causes in answer, by moving the pointer or opening a menu.
    for (int round = 0; round < 2; ++round) {
        int before = 0;
        OnWindowThread([&] {
            QCursor::pos(); // The server answers only when it has done all that the window asked for.
            before = NoticeCounter::count;
            desk.SendNotice(window->winId());
        });
        // The notice is queued behind the earlier events, so once it has been counted Qt has taken
        // those too.
        WaitUntil("the window to take its events", [&](Navigation&) { return NoticeCounter::count > before; });
    }
}

void Pilot::MoveTo(QPoint position)
{
    desk.MovePointer(position * scale);
    AwaitDelivery();
}

void Pilot::GlideBy(QPoint offset)
{
    constexpr int steps = 4;
    for (int step = 0; step < steps; ++step) {
        // Each step is the difference of two rounded partial sums, so the rounding does not add
        // up. An offset of 10 is split into 3, 2, 3 and 2, where rounding each quarter by itself
        // would give 12. Starting from the current pointer respects a window that has moved it.
        MoveTo(Pointer() + offset * (step + 1) / steps - offset * step / steps);
    }
}

/// Without a window manager nobody else gives a clicked window the focus.
void Pilot::FocusUnderPointer()
{
    OnWindowThread([] {
        QWidget* clicked = QApplication::topLevelAt(QCursor::pos());
        // While a popup is open the focus is left as it is, so that the click can reach the popup.
        if (clicked && !QApplication::activePopupWidget()) {
            clicked->activateWindow();
        }
    });
    AwaitDelivery();
}

void Pilot::Press(Desk::Button button)
{
    FocusUnderPointer();
    desk.SetButton(button, true);
    AwaitDelivery();
}

void Pilot::Release(Desk::Button button)
{
    desk.SetButton(button, false);
    AwaitDelivery();
}

void Pilot::Click(QPoint position, Desk::Button button)
{
    MoveTo(position);
    FocusUnderPointer();

    // Focus is settled before the clock stops, and `Release` returns when both button events have
    // been taken. The library therefore sees no time pass between press and release. The button is
    // set directly, as `Press` would deal with the focus once more.
    OnWindowThread(StoppableClock::Stop);
    desk.SetButton(button, true);
    Release(button);
    OnWindowThread(StoppableClock::Resume);
}

void Pilot::Drag(QPoint from, QPoint offset, Desk::Button button)
{
    MoveTo(from);
    Press(button);
    GlideBy(offset);
    Release(button);
}

void Pilot::SetKey(const char* name, bool down)
{
    if (down) {
        // Keys go to the window with the focus, so one is made active if none is, for instance
        // after `TakeFocusAway`. A release needs no such care.
        OnWindowThread([this] {
            if (!QApplication::activeWindow()) {
                window->activateWindow();
            }
        });
        AwaitDelivery();
    }
    desk.SetKey(name, down);
    AwaitDelivery();
}

void Pilot::Type(std::initializer_list<const char*> keys)
{
    // Needs at least one key. The first goes through `SetKey` for the sake of the focus. Keys go
    // down in order and up in reverse: for "Shift_L" and "w", Shift is held from before w is
    // pressed until after it is released.
    SetKey(*keys.begin(), true);
    std::for_each(keys.begin() + 1, keys.end(), [this](const char* key) { desk.SetKey(key, true); });
    std::for_each(std::rbegin(keys), std::rend(keys), [this](const char* key) { desk.SetKey(key, false); });
    AwaitDelivery();
}

void Pilot::Choose(const QString& text)
{
    std::optional<QPoint> position;
    // The choice may not be on the screen yet, so it is looked for until it appears; the condition
    // leaves its place in `position`.
    WaitUntil(qPrintable("the choice " + text), [&](Navigation&) { return (position = FindChoice(text)).has_value(); });

    // A menu ignores a click until the pointer has moved about in it.
    MoveTo(*position - QPoint(20, 0));
    GlideBy({20, 0});
    Click(*position);
}

void Pilot::OpenFlyout(int tag)
{
    Click(
        Ask([&](Navigation& navigation) { return OnScreen(BarItem(navigation, tag).GetFlyoutIconBounds()); }).center());
}

void Pilot::PointAtWheel(double degrees, double reach)
{
    const QRect wheel = WhereIsWheel();
    const double angle = qDegreesToRadians(degrees);
    // Degrees run counter-clockwise from the right, and the sine is negated because y points down.
    // A `reach` of 1 is half the wheel's width: 90 degrees and 0.5 point a quarter of the width
    // above the centre.
    MoveTo(wheel.center() + (QPointF(std::cos(angle), -std::sin(angle)) * reach * wheel.width() / 2).toPoint());
}

void Pilot::Resize(QSize size)
{
    OnWindowThread([&] { window->resize(size); });
    Settle();
}

void Pilot::TakeFocusAway()
{
    desk.TakeFocusAway();
    WaitUntil("the loss of the focus", [this](Navigation&) { return !window->isActiveWindow(); });
}

// The eyes

void Pilot::Pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    AwaitDelivery();
}

void Pilot::WaitUntil(const char* what, const std::function<bool(Navigation&)>& condition)
{
    // Looks at once, then about every 10 ms, and checks the deadline after a look that failed, so
    // a condition met at the last moment still counts.
    for (const QDeadlineTimer deadline(patience); !Ask(condition); std::this_thread::sleep_for(10ms)) {
        if (deadline.hasExpired()) {
            throw std::runtime_error(std::string("Waited in vain for ") + what);
        }
    }
}

void Pilot::WaitForTooltip()
{
    WaitUntil("a tooltip", [](Navigation& navigation) {
        TrackMenu* wheel = navigation.wheel.GetActiveTrackMenu();
        // The tip may be Qt's own or an icon that the wheel shows by itself, and there may be no
        // wheel at all.
        const DynamicIcon2D* tooltip = wheel ? wheel->GetActiveRegion()->tooltipIcon : nullptr;
        return QToolTip::isVisible() || (tooltip && tooltip->shown);
    });
}

void Pilot::Settle()
{
    constexpr int quietLooks = 8;
    int quiet = 0;
    int seen = -1;
    WaitUntil("the window to come to rest", [&](Navigation&) {
        // Counts the looks in a row that found no new frame, and starts over at each frame. As
        // `seen` begins at -1, the first look does not count, so rest means about 80 ms without
        // drawing.
        quiet = std::exchange(seen, frames) == frames ? quiet + 1 : 0;
        return quiet == quietLooks;
    });
}

QImage Pilot::Photograph(bool withPointer)
{
    // The frame that is being drawn may be older than the last action.
    OnWindowThread([this] { window->GetViewport().repaint(); });
    AwaitDelivery();
    return desk.Photograph(withPointer);
}

QImage Pilot::PhotographWindows()
{
    const QImage screen = Photograph();
    QRect shown;
    OnWindowThread([&shown] {
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                // Menus and other popups are top-level widgets too, so the picture takes them in
                // even where they reach beyond the main window.
                shown |= widget->frameGeometry();
            }
        }
    });
    // Scaled to the screen's pixels, then cut to the screen, since `copy` would fill the parts
    // outside it with blank pixels.
    return screen.copy(QRect(shown.topLeft() * scale, shown.size() * scale) & screen.rect());
}

QRect Pilot::OnScreen(const Box2& box) const
{
    const auto corner = [this](double x, double y) { return window->GetViewport().ToScreen(QPointF(x, y).toPoint()); };
    // The library's y points up, so the top left corner takes the box's greatest y. A `QRect` made
    // from two corners includes both, hence the -1: a box from 10 to 20 covers the pixels 10 to
    // 19.
    return {corner(box.Min().x, box.Max().y - 1), corner(box.Max().x - 1, box.Min().y)};
}

QRect Pilot::ViewportArea()
{
    return Ask([this](Navigation&) {
        const Viewport& viewport = window->GetViewport();
        return QRect(viewport.mapToGlobal(QPoint()), viewport.size());
    });
}

QPoint Pilot::WhereIs(const QVector3D& scenePoint)
{
    return Ask([&](Navigation& navigation) {
        Vector2 pixel;
        navigation.renderer.ProjectToScreen(FromQt(scenePoint), pixel);
        return window->GetViewport().ToScreen(QPointF(pixel.x, pixel.y).toPoint());
    });
}

QRect Pilot::WhereIsBarItem(int tag)
{
    return Ask([&](Navigation& navigation) {
        const ToolbarItem& item = BarItem(navigation, tag);
        // For an item with a flyout this is the part beside the flyout's icon, so that a click on
        // its centre uses the item itself; `OpenFlyout` aims at the icon.
        return OnScreen(item.HasFlyoutItems() ? item.GetNonFlyoutIconBounds() : item.GetBounds());
    });
}

QRect Pilot::WhereIsCube()
{
    return Ask([this](Navigation& navigation) { return OnScreen(navigation.manager.GetFacetboxBounds()); });
}

QRect Pilot::WhereIsWheel()
{
    // The wheel may take a while to appear, and without one the next step would follow a null
    // pointer.
    WaitUntil("a wheel", [](Navigation& navigation) { return navigation.wheel.GetActiveTrackMenu() != nullptr; });
    return Ask([this](Navigation& navigation) {
        return OnScreen(navigation.wheel.GetActiveTrackMenu()->GetRegionMap()->GetBounds());
    });
}

QPoint Pilot::OnCube(int x, int y)
{
    const QRect room = WhereIsCube();
    // `x` and `y` are percentages from the top left, so 50 and 50 give the middle whatever the
    // size of the cube.
    return room.topLeft() + QPoint(room.width() * x / 100, room.height() * y / 100);
}

QPoint Pilot::FromBottomLeft(int x, int y)
{
    // `y` counts upward from the viewport's lowest row, against the direction of the screen.
    return ViewportArea().bottomLeft() + QPoint(x, -y);
}

} // namespace Viewer
