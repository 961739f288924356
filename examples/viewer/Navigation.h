#pragma once

#include "Commands.h"
#include "Engine.h"
#include "ShotDialog.h"
#include "renderer/GLRenderer.h"

#include <Orvanto/Orvanto.h>

namespace Viewer {

/// The library's manager, with one of its rules changed to the viewer's taste.
class Manager : public Orvanto::ViewManager {
public:
    /// Whether the pointer is over the bare scene.
    using ViewManager::WantActiveToolEnabled;

protected:
    /// The middle button and the scroll wheel navigate at all times, not only while a navigation wheel is open.
    bool WantMiddleMouseNavigation() override;
};

/// Everything of Orvanto's that one viewport has, wired together. Start reading here.
class Navigation {
public:
    /// `window` and `link` are two faces of the viewport.
    Navigation(Scene& scene, QWidget& window, WindowLink& link);

    /// Both need the window's OpenGL context.
    bool Create();
    void Destroy();

    void Resize(QSize pixels, double scale);
    void Paint();

    /// Does what the bar's item with this tag stands for.
    void Perform(int tag);

    /// It stays until a wheel opens. The rewind history starts afresh.
    void ShowWelcome();

    /// False where a click belongs to a widget, or to a tool that acts on clicks.
    bool ClickSelects();
    void SelectAt(QPoint pixel);

    Scene& scene;
    Engine engine;
    GLRenderer renderer;
    Orvanto::Facetbox cube;
    Orvanto::Gyrodial wheel;
    Orvanto::NavigationBar bar;
    Orvanto::UndoQueue undoQueue;
    Orvanto::Storyboard storyboard;
    ShotDialog shotDialog;

    /// Last, since it borrows all the others.
    Manager manager;

private:
    void AddTools();

    /// The tool to come back to when a wheel closes.
    int chosenTool = TAG_ORBIT;
};

} // namespace Viewer
