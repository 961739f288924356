/*
 * Drives an X server through one connection: input is faked with XTest, while the pointer and the
 * picture are read back from the root window. The constructor opens the connection and makes it
 * synchronous, so that calls take effect in the order in which they are made, and the destructor
 * closes it.
 */
#include "tour/Desk.h"

#include <QPainter>

// After Qt, whose names their macros would spoil.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

namespace Viewer {

Desk::Desk() : display(XOpenDisplay(nullptr))
{
    if (!display) {
        qFatal("The tour needs an X server.");
    }

    // Each call then returns only when the server has acted on it.
    XSynchronize(display, True);

    // On a busy machine any key may stay down for long.
    XAutoRepeatOff(display);
}

Desk::~Desk()
{
    // Auto-repeat is a setting of the server and outlasts the connection, so it must be turned on
    // again before closing.
    XAutoRepeatOn(display);
    XCloseDisplay(display);
}

void Desk::MovePointer(QPoint to)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), to.x(), to.y(), CurrentTime);
}

QPoint Desk::Pointer() const
{
    // The server reports more than is wanted, and Xlib needs a place for each value.
    Window window = None;
    QPoint onScreen;
    QPoint inWindow;
    unsigned buttons = 0;
    XQueryPointer(display, DefaultRootWindow(display), &window, &window, &onScreen.rx(), &onScreen.ry(), &inWindow.rx(),
                  &inWindow.ry(), &buttons);
    return onScreen;
}

void Desk::SetButton(Button button, bool down)
{
    XTestFakeButtonEvent(display, button, down, CurrentTime);
}

void Desk::SetKey(const char* name, bool down)
{
    // Presses the key that bears the symbol and adds no modifier: "W" gives the same key as "w",
    // and Shift has to be held separately.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(name)), down, CurrentTime);
}

void Desk::TakeFocusAway()
{
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
}

void Desk::SendNotice(quintptr window)
{
    XEvent notice{.xclient = {.type = ClientMessage, .window = window, .message_type = XA_NOTICE, .format = 32}};
    // With an empty event mask the message goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &notice);
}

QImage Desk::Photograph(bool withPointer) const
{
    const int screen = DefaultScreen(display);
    XImage* pixels = XGetImage(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                               DisplayHeight(display, screen), AllPlanes, ZPixmap);
    // The first image merely borrows the pixels, and the conversion copies them, so it must come
    // before `XDestroyImage`. The screen has to use 32 bits per pixel.
    QImage picture = QImage(reinterpret_cast<uchar*>(pixels->data), pixels->width, pixels->height,
                            pixels->bytes_per_line, QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_RGB888);
    XDestroyImage(pixels);

    if (XFixesCursorImage* cursor = withPointer ? XFixesGetCursorImage(display) : nullptr) {
        QImage arrow(cursor->width, cursor->height, QImage::Format_ARGB32_Premultiplied);
        // XFixes stores each pixel in an unsigned long, which may be 64 bits wide, so they are
        // narrowed one by one and not copied as a block.
        std::copy_n(cursor->pixels, cursor->width * cursor->height, reinterpret_cast<QRgb*>(arrow.bits()));
        QPainter(&picture).drawImage(cursor->x - cursor->xhot, cursor->y - cursor->yhot, arrow);
        XFree(cursor);
    }
    return picture;
}

} // namespace Viewer
