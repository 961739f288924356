#pragma once

#include <QApplication>

#include <memory>

namespace Viewer {

/// Reads the command line, and makes Qt and the library ready for a `Window`. Where that cannot be done, for a bad
/// option or for want of a display or of OpenGL 3.3, the process ends with one line that says why.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

} // namespace Viewer
