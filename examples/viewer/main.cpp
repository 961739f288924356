/*
 * Shows the window and runs Qt's event loop until it ends.
 */
#include "Application.h"
#include "Window.h"

int main(int argc, char** argv)
{
    const auto application = Viewer::StartApplication(argc, argv);
    Viewer::Window window;
    window.show();
    return QApplication::exec();
}
