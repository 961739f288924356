#include "tour/Pilot.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QToolTip>
#include <QtMath>

#include <stdexcept>
#include <thread>

using namespace Orvanto;
using namespace std::chrono_literals;

namespace Viewer {
namespace {

/// Long, for a busy machine that draws without a graphics card.
constexpr auto patience = 60s;

const ToolbarItem& BarItem(Navigation& navigation, int tag)
{
    const ToolbarItem::List& items = navigation.bar.GetToolbar()->GetItems();
    std::size_t index = 0;
    while (items.GetAt(index).GetTag() != tag) {
        ++index;
    }
    return items.GetAt(index);
}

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
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if (button && button->isVisible() && button->text().startsWith(text)) {
            return button->mapToGlobal(button->rect().center());
        }
    }
    return std::nullopt;
}

} // namespace

int Pilot::Fly(const std::function<int()>& script)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const std::jthread pilot([&script] {
        const int result = script();
        QMetaObject::invokeMethod(qApp, [result] { QApplication::exit(result); });
    });
    return QApplication::exec();
}

void Pilot::OnWindowThread(const std::function<void()>& function)
{
    QMetaObject::invokeMethod(qApp, function, Qt::BlockingQueuedConnection);
}

Pilot::Pilot()
{
    OnWindowThread([this] {
        window = std::make_unique<Window>();
        QObject::connect(&window->GetViewport(), &QOpenGLWidget::frameSwapped, [this] { ++frames; });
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
    // A script that failed may have left a menu waiting, or a button down.
    OnWindowThread([] {
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    Release(Desk::leftButton);
    OnWindowThread([this] { window.reset(); });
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
    // The server answers a question only after it has sent the events before it. Then the loop gets turns to take them.
    OnWindowThread([] { QCursor::pos(); });
    for (int turn = 0; turn < 3; ++turn) {
        std::this_thread::sleep_for(2ms);
        OnWindowThread([] {});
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
        MoveTo(Pointer() + offset * (step + 1) / steps - offset * step / steps);
    }
}

/// Without a window manager nobody else gives a clicked window the focus.
void Pilot::FocusUnderPointer()
{
    OnWindowThread([] {
        QWidget* clicked = QApplication::topLevelAt(QCursor::pos());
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

    // With no wait between, or a slow frame would make it a long press.
    desk.SetButton(button, true);
    Release(button);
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
    // All in one go, or a slow frame would make the keys repeat.
    SetKey(*keys.begin(), true);
    std::for_each(keys.begin() + 1, keys.end(), [this](const char* key) { desk.SetKey(key, true); });
    std::for_each(std::rbegin(keys), std::rend(keys), [this](const char* key) { desk.SetKey(key, false); });
    AwaitDelivery();
}

void Pilot::Choose(const QString& text)
{
    std::optional<QPoint> position;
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

QRect Pilot::OnScreen(const Box2& box) const
{
    const auto corner = [this](double x, double y) { return window->GetViewport().ToScreen(QPointF(x, y).toPoint()); };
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
        return OnScreen(item.HasFlyoutItems() ? item.GetNonFlyoutIconBounds() : item.GetBounds());
    });
}

QRect Pilot::WhereIsCube()
{
    return Ask([this](Navigation& navigation) { return OnScreen(navigation.manager.GetFacetboxBounds()); });
}

QRect Pilot::WhereIsWheel()
{
    WaitUntil("a wheel", [](Navigation& navigation) { return navigation.wheel.GetActiveTrackMenu() != nullptr; });
    return Ask([this](Navigation& navigation) {
        return OnScreen(navigation.wheel.GetActiveTrackMenu()->GetRegionMap()->GetBounds());
    });
}

QPoint Pilot::OnCube(int x, int y)
{
    const QRect room = WhereIsCube();
    return room.topLeft() + QPoint(room.width() * x / 100, room.height() * y / 100);
}

QPoint Pilot::FromBottomLeft(int x, int y)
{
    return ViewportArea().bottomLeft() + QPoint(x, -y);
}

} // namespace Viewer
