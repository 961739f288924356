#include "Viewport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QtMath>

using namespace Orvanto;

namespace Viewer {
namespace {

/// A key that has two signs is listed under both, since Shift may go up while it is down.
constexpr std::pair<int, KeyID> keyMap[] = {
    {Qt::Key_Shift, ID_KEY_SHIFT},        {Qt::Key_Control, ID_KEY_CTRL},        {Qt::Key_W, ID_KEY_WHEEL_TOGGLE},
    {Qt::Key_Space, ID_KEY_PLAY_PAUSE},   {Qt::Key_Up, ID_KEY_MOVE_FORWARD},     {Qt::Key_Down, ID_KEY_MOVE_BACKWARD},
    {Qt::Key_Left, ID_KEY_MOVE_LEFT},     {Qt::Key_Right, ID_KEY_MOVE_RIGHT},    {Qt::Key_Delete, ID_KEY_DELETE},
    {Qt::Key_Escape, ID_KEY_CANCEL},      {Qt::Key_Comma, ID_KEY_WALK_SLOWER},   {Qt::Key_Less, ID_KEY_WALK_SLOWER},
    {Qt::Key_Period, ID_KEY_WALK_FASTER}, {Qt::Key_Greater, ID_KEY_WALK_FASTER}, {Qt::Key_Plus, ID_KEY_WALK_FAST},
    {Qt::Key_Equal, ID_KEY_WALK_FAST},
};

/// Nothing for a repeat either: the library wants to hear of a key once as it goes down and once as it comes up.
std::optional<KeyID> KeyOf(const QKeyEvent& event)
{
    const auto* found = std::ranges::find(keyMap, event.key(), &std::pair<int, KeyID>::first);
    return found == std::end(keyMap) || event.isAutoRepeat() ? std::nullopt : std::optional(found->second);
}

} // namespace

Viewport::Viewport(QWidget* parent) : QOpenGLWidget(parent)
{
    QSurfaceFormat smooth = format();
    smooth.setSamples(4);
    setFormat(smooth);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);

    // Any event may have started one of the library's timers, so look each time before the loop goes to sleep.
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Viewport::RunLibraryTimers);
}

Viewport::~Viewport()
{
    makeCurrent();
    navigation.Destroy();
    doneCurrent();
}

void Viewport::RunLibraryTimers()
{
    if (const std::optional<double> seconds = Platform::RunDueTimers()) {
        wakeUp.start(qCeil(*seconds * 1000));
    }
}

// Painting

void Viewport::initializeGL()
{
    if (!navigation.Create()) {
        qFatal("This OpenGL driver cannot draw the widgets.");
    }
}

void Viewport::resizeGL(int /*width*/, int /*height*/)
{
    navigation.Resize(PixelSize(), Scale());
}

void Viewport::paintGL()
{
    navigation.Paint();
}

// Coordinates

QPoint Viewport::ToPixel(QPointF position) const
{
    const QPoint fromTop = (position * Scale()).toPoint();
    return {fromTop.x(), PixelSize().height() - 1 - fromTop.y()};
}

QPoint Viewport::ToScreen(QPoint pixel) const
{
    return mapToGlobal(QPoint(pixel.x(), PixelSize().height() - 1 - pixel.y()) / Scale());
}

void Viewport::MovePointer(QPoint pixel)
{
    wrap.Reset();
    pointer = pixel;
    QCursor::setPos(screen(), ToScreen(pixel));
}

// Events

bool Viewport::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowTooltip(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }

    ++eventDepth;
    const bool handled = QOpenGLWidget::event(event);

    // A menu takes the focus while the library is still busy with the click that opened it. Let it finish first.
    if (--eventDepth == 0 && std::exchange(focusLost, false)) {
        ReleaseEverything();
    }
    return handled;
}

void Viewport::ShowTooltip(QPoint onScreen)
{
    constexpr QPoint clearOfCursor(4, 14);
    QToolTip::showText(onScreen + clearOfCursor, QString::fromStdWString(manager.GetTooltip()), this);
}

void Viewport::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pixel = ToPixel(event->position());
    pointer = wrap.Follow(pixel, PixelSize());
    if (clickSpot && (pointer - *clickSpot).manhattanLength() > QApplication::startDragDistance() / 2 * Scale()) {
        clickSpot.reset();
    }
    manager.OnMouseMove(pointer.x(), pointer.y());

    if (manager.WantCursorWrapping()) {
        if (const std::optional<QPoint> landing = wrap.Jump(pixel, PixelSize())) {
            QCursor::setPos(screen(), ToScreen(*landing));
        }
    }
    if (QToolTip::isVisible()) {
        ShowTooltip(event->globalPosition().toPoint());
    }
}

void Viewport::mousePressEvent(QMouseEvent* event)
{
    // The widgets act on what they last saw under the pointer, and a menu or another window may have hidden its moves.
    mouseMoveEvent(event);

    if (event->button() == Qt::LeftButton) {
        clickSpot = navigation.ClickSelects() ? std::optional(pointer) : std::nullopt;
        manager.OnLeftMouseDown(pointer.x(), pointer.y());
    } else if (event->button() == Qt::MiddleButton) {
        manager.OnMiddleMouseDown(pointer.x(), pointer.y());
    }
}

void Viewport::mouseReleaseEvent(QMouseEvent* event)
{
    ReleaseButton(event->button());
    if (event->button() == Qt::LeftButton && clickSpot) {
        navigation.SelectAt(*std::exchange(clickSpot, std::nullopt));
    }

    // The right button only opens menus. Passing on its press and release together leaves it never half done.
    if (event->button() == Qt::RightButton && !event->buttons()) {
        const bool pressTaken = manager.OnRightMouseDown(pointer.x(), pointer.y());
        if (!manager.OnRightMouseUp(pointer.x(), pointer.y()) && !pressTaken) {
            menus.OpenSceneMenu();
        }
    }
}

void Viewport::ReleaseButton(Qt::MouseButton button)
{
    if (button == Qt::LeftButton && manager.IsLeftMouseDown()) {
        manager.OnLeftMouseUp(pointer.x(), pointer.y());
    } else if (button == Qt::MiddleButton && manager.IsMiddleMouseDown()) {
        manager.OnMiddleMouseUp(pointer.x(), pointer.y());
    }
    if (!manager.WantCursorWrapping() && wrap.Reset()) {
        pointer = ToPixel(mapFromGlobal(QCursor::pos(screen())));
        manager.OnMouseMove(pointer.x(), pointer.y());
    }
}

void Viewport::wheelEvent(QWheelEvent* event)
{
    // Sideways scrolling has no meaning here.
    if (const int delta = event->angleDelta().y(); delta != 0) {
        manager.OnMouseWheel(pointer.x(), pointer.y(), delta);
    }
}

void Viewport::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        navigation.undoQueue.Undo();
    } else if (event->matches(QKeySequence::Redo)) {
        navigation.undoQueue.Redo();
    } else if (const std::optional<KeyID> key = KeyOf(*event); key && heldKeys.insert(*key).second) {
        manager.OnKeyDown(*key);
    }
}

void Viewport::keyReleaseEvent(QKeyEvent* event)
{
    if (const std::optional<KeyID> key = KeyOf(*event); key && heldKeys.erase(*key) > 0) {
        manager.OnKeyUp(*key);
    }
}

void Viewport::focusOutEvent(QFocusEvent* /*event*/)
{
    focusLost = true;
}

/// Their releases will go to whatever has the focus now.
void Viewport::ReleaseEverything()
{
    // A press that was cut short is no click.
    if (manager.IsLeftMouseDown()) {
        clickSpot.reset();
        navigation.cube.CancelGesture();
        navigation.bar.CancelGesture();
        navigation.storyboard.CancelGesture();
    }

    ReleaseButton(Qt::LeftButton);
    ReleaseButton(Qt::MiddleButton);
    for (const KeyID key : std::exchange(heldKeys, {})) {
        manager.OnKeyUp(key);
    }
}

void Viewport::leaveEvent(QEvent* /*event*/)
{
    // The widgets lie at the edges, where they would stay lit by the last position. An open wheel would follow.
    if (!manager.IsLeftMouseDown() && !manager.IsMiddleMouseDown() && !navigation.wheel.GetActiveTrackMenu() &&
        !QApplication::activePopupWidget()) {
        manager.OnMouseMove(PixelSize().width() / 2, PixelSize().height() / 2);
    }
}

} // namespace Viewer
