#pragma once

#include <QImage>
#include <QPoint>

struct _XDisplay;

namespace Viewer {

/// The mouse, the keyboard and the screen of an X server, as a person at the desk has them. A program cannot tell its
/// events from real ones. Positions are the screen's own pixels, y downward.
class Desk {
public:
    enum Button : unsigned {
        leftButton = 1,
        middleButton,
        rightButton,
        scrollUp,
        scrollDown
    };

    Desk();
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    void MovePointer(QPoint to);
    QPoint Pointer() const;
    void SetButton(Button button, bool down);

    /// `name` is the X server's, such as "Shift_L" or "w".
    void SetKey(const char* name, bool down);

    /// As when the user turns to another program.
    void TakeFocusAway();

    /// Sends the window a message of the type `XA_NOTICE`, which arrives after all the events so far.
    void SendNotice(quintptr window);

    QImage Photograph(bool withPointer) const;

private:
    _XDisplay* display;
};

} // namespace Viewer
