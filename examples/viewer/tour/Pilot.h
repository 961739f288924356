#pragma once

#include "Window.h"
#include "tour/Desk.h"

#include <functional>

namespace Viewer {

/// Works a viewer's window as its user would. It lives on a thread of its own, so the program runs just as it does for
/// a person, menus that wait for an answer included.
///
/// Positions are logical pixels of the screen, y downward. An action returns when the window has handled it. What it
/// waits for in vain, it throws.
class Pilot {
public:
    /// Runs `script` on the pilot's thread and Qt's event loop on this one, until the script has its result.
    static int Fly(const std::function<int()>& script);

    /// Opens a new window that fills the screen.
    Pilot();
    ~Pilot();

    /// Calls `function` on the window's thread, with the `Navigation`.
    template <typename Function>
    auto Ask(const Function& function) -> decltype(function(std::declval<Navigation&>()))
    {
        decltype(Ask(function)) result{};
        OnWindowThread([&] { result = function(window->GetViewport().GetNavigation()); });
        return result;
    }

    Orvanto::CameraParameters Camera();
    int FramesDrawn();

    // The hands

    void MoveTo(QPoint position);

    /// In several steps, as a hand would.
    void GlideBy(QPoint offset);
    void Press(Desk::Button button = Desk::leftButton);
    void Release(Desk::Button button = Desk::leftButton);
    void Click(QPoint position, Desk::Button button = Desk::leftButton);
    void Drag(QPoint from, QPoint offset, Desk::Button button = Desk::leftButton);
    void SetKey(const char* name, bool down);

    /// Presses the keys in order, and releases them in reverse.
    void Type(std::initializer_list<const char*> keys);

    /// Clicks the entry of the open menu, or the button of the open dialog, whose text starts so.
    void Choose(const QString& text);

    void ClickOnBar(int tag) { Click(WhereIsBarItem(tag).center()); }

    /// Opens the menu of the bar's flyout that now shows `tag`.
    void OpenFlyout(int tag);

    /// Moves onto the open wheel, `degrees` counter-clockwise from its right and at a share of its radius.
    void PointAtWheel(double degrees, double reach);

    void Resize(QSize size);
    void TakeFocusAway();

    // The eyes

    void Pause(double seconds);
    void WaitUntil(const char* what, const std::function<bool(Navigation&)>& condition);

    /// The wheel's or the window's.
    void WaitForTooltip();

    /// Waits for the window to stop drawing.
    void Settle();

    /// The screen cut to what the program shows on it: its windows, menus and tooltips.
    QImage PhotographWindows();

    /// In the screen's own pixels, which are `Scale` to a logical one.
    QImage Photograph(bool withPointer = true);
    double Scale() const { return scale; }
    QPoint Pointer() const { return desk.Pointer() / scale; }
    QRect ViewportArea();

    QPoint WhereIs(const QVector3D& scenePoint);
    QRect WhereIsBarItem(int tag);
    QRect WhereIsCube();
    QRect WhereIsWheel();

    /// A point of the cube's room, in hundredths of it from its top left corner.
    QPoint OnCube(int x, int y);

    /// A point that is given from the viewport's bottom left corner, as the storyboard is laid out.
    QPoint FromBottomLeft(int x, int y);

private:
    /// A window must end on its own thread, also when the script breaks off, and not while one of its menus waits.
    struct WindowCloser {
        void operator()(Window* closing) const;
    };

    static void OnWindowThread(const std::function<void()>& function);
    QRect OnScreen(const Orvanto::Box2& box) const;
    void AwaitDelivery();
    void FocusUnderPointer();

    Desk desk;
    double scale = 1;
    int frames = 0;
    std::unique_ptr<Window, WindowCloser> window;
};

} // namespace Viewer
