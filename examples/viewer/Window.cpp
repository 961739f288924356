/*
 * Stacks a viewport that takes all the spare height over a wrapping line of rich-text input hints.
 */
#include "Window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Viewer {
namespace {

QString HelpLine()
{
    // These strings go into rich text unescaped, so a literal angle bracket has to be written as
    // an entity.
    constexpr std::pair<const char*, const char*> hints[] = {
        {"Drag", "use the tool"},
        {"Click", "select"},
        {"Middle drag", "pan"},
        {"Scroll", "zoom"},
        {"Right click", "menus"},
        {"Shift+W", "wheel"},
        {"Arrows", "move"},
        {"+", "run"},
        {"&lt; &gt;", "walking speed"},
        {"Space", "play"},
        {"Del", "delete shot"},
        {"Ctrl+Z", "undo"},
        {"Esc", "cancel"},
    };
    QStringList parts;
    for (const auto& [input, effect] : hints) {
        parts << QString("<nobr><b style='color: #242B36'>%1</b> %2</nobr>").arg(input, effect);
    }
    // `nobr` keeps a key and its effect together. The ordinary space that ends the separator is
    // where the label may wrap.
    return parts.join("&nbsp;&nbsp;&nbsp;&nbsp; ");
}

} // namespace

Window::Window()
{
    auto* help = new QLabel(HelpLine());
    help->setStyleSheet("background: #F7F8FA; color: #5B6675; border-top: 1px solid #D5DAE0; padding: 5px 8px;"
                        "font-size: 12px");
    help->setWordWrap(true);

    // Qt's tooltips, in the look of those that the wheel draws.
    setStyleSheet("QToolTip { background: #F7F8FA; color: #242B36; border: 1px solid #B4BCC6; padding: 0 2px;"
                  "font-size: 12px }");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(&viewport, 1);
    column->addWidget(help);

    setWindowTitle("Orvanto");
    setMinimumSize(320, 240);
    resize(1280, 800);
    // Keys go to the widget with the focus, so the arrows work before the first click.
    viewport.setFocus();
}

} // namespace Viewer
