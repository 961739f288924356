#pragma once

#include "BarItems.h"
#include "PointerWrap.h"

#include <QOpenGLWidget>
#include <QTimer>

#include <set>

namespace Viewer {

/// The window's side of the bargain: it hands Qt's events to the library, and paints when the library asks.
/// The library works in device pixels, with y upward.
class Viewport : public QOpenGLWidget, private WindowLink {
public:
    explicit Viewport(QWidget* parent = nullptr);
    ~Viewport() override;

    Navigation& GetNavigation() { return navigation; }
    QPoint ToScreen(QPoint pixel) const;

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void MakeContextCurrent() override { makeCurrent(); }
    Orvanto::CameraParameters Camera() const override { return navigation.engine.Camera(); }
    QSize PixelSize() const override { return size() * Scale(); }
    double Scale() const override { return devicePixelRatioF(); }
    void ShowCursor(const QCursor& cursor) override { setCursor(cursor); }
    void MovePointer(QPoint pixel) override;
    void OpenContextMenu(Orvanto::MenuID menu) override { menus.OpenContextMenu(menu); }
    void OpenCoordinateMenu(QPoint pixel) override { menus.OpenCoordinateMenu(pixel); }

    QPoint ToPixel(QPointF position) const;
    void RunLibraryTimers();
    void ShowTooltip(QPoint onScreen);
    void ReleaseButton(Qt::MouseButton button);
    void ReleaseEverything();

    // These come first: `event` reads them, and is called as soon as a member below makes a child widget.
    int eventDepth = 0;
    bool focusLost = false;

    Scene scene{BuildPavilion()};
    Navigation navigation{scene, *this, *this};
    Manager& manager = navigation.manager;
    Menus menus{navigation, *this, [this](QPoint pixel) { return ToScreen(pixel); }};
    BarItems barItems{navigation, menus};

    QTimer wakeUp;
    PointerWrap wrap;
    QPoint pointer;                  ///< As the library last heard it.
    std::optional<QPoint> clickSpot; ///< Of a left press that has not turned into a drag.
    std::set<Orvanto::KeyID> heldKeys;
};

} // namespace Viewer
