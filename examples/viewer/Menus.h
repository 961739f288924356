#pragma once

#include "Navigation.h"

#include <QMenu>

#include <functional>

namespace Viewer {

/// Every menu of the viewer. The library says when and where one opens; what is in it is the host's choice.
///
/// An `Open` returns at once, so the chosen command runs from the event loop and not from within the library.
class Menus {
public:
    /// `toScreen` places one of the viewport's pixels on the screen.
    Menus(Navigation& navigation, QWidget& window, std::function<QPoint(QPoint)> toScreen)
        : navigation(navigation), window(window), toScreen(std::move(toScreen))
    {}

    void OpenContextMenu(Orvanto::MenuID id);
    void OpenCoordinateMenu(QPoint pixel);
    void OpenBarMenu(QPoint pixel);

    /// For a right click on no widget.
    void OpenSceneMenu();

    /// Offers those of the bar's buttons that are `wanted`, a flyout as its children, and waits. Gives the chosen tag,
    /// or 0.
    int AskForItem(const std::function<bool(const Orvanto::ToolbarItem&)>& wanted, QPoint pixel);

private:
    QMenu& NewMenu();

    void FillWheelMenu(QMenu& menu, Orvanto::MenuID id);
    void FillCubeMenu(QMenu& menu);
    void FillShotMenu(QMenu& menu);

    /// The open wheel, or else the one that the bar's wheel button stands for.
    bool IsCurrentWheel(int tag) const;

    void AddWheels(QMenu& menu);
    void AddViewCommands(QMenu& menu);
    void AddProjections(QMenu& menu);
    void AddUndoAndRedo(QMenu& menu);
    void AddWidgetSwitches(QMenu& menu);

    Navigation& navigation;
    QWidget& window;
    std::function<QPoint(QPoint)> toScreen;
};

} // namespace Viewer
