#pragma once

#include "Viewport.h"

namespace Viewer {

/// The viewport, over a line of help.
class Window : public QWidget {
public:
    Window();

    Viewport& GetViewport() { return viewport; }

private:
    Viewport viewport{this};
};

} // namespace Viewer
