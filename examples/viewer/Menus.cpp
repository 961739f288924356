/*
 * Builds the viewer's popup menus afresh at each opening, so that ticks and greyed entries show
 * the state of that moment. An Open method takes a menu from NewMenu, lets the Fill and Add
 * methods put entries in it, and pops it up; the chosen entry later runs a small lambda that acts
 * on the parts of `navigation`. Those lambdas outlive the method that made them, so they hold
 * references to lasting objects and copies of everything local. AskForItem is the exception: it
 * blocks until the user has chosen and hands back a tag instead of running a command.
 */
#include "Menus.h"

#include "renderer/Pictures.h"

#include <QActionGroup>

using namespace Orvanto;

namespace Viewer {
namespace {

// The menu owns the entry. The reference is there so that a caller can go on to disable it or make
// it checkable.
QAction& Add(QMenu& menu, const QString& text, const std::function<void()>& command)
{
    return *menu.addAction(text, command);
}

/// An entry that is on or off, with a tick.
QAction& Add(QMenu& menu, const QString& text, bool ticked, const std::function<void()>& command)
{
    QAction& action = Add(menu, text, command);
    action.setCheckable(true);
    // Setting the tick does not run the command, which answers to the user triggering the entry
    // and not to a change of its state.
    action.setChecked(ticked);
    return action;
}

/// A run of entries of which one is on, shown as radio buttons.
class Choices {
public:
    // The group is a child of the menu, not of this object, since a Choices is a local that is
    // gone before the user picks anything.
    explicit Choices(QMenu& menu) : menu(menu), group(*new QActionGroup(&menu)) {}

    void Add(const QString& text, bool chosen, const std::function<void()>& command)
    {
        // The qualifier is needed because this class's own Add hides the free functions of that
        // name.
        Take(Viewer::Add(menu, text, command), chosen);
    }

    /// Makes an entry of the menu one of the run.
    void Take(QAction& action, bool chosen)
    {
        action.setCheckable(true);
        action.setChecked(chosen);
        group.addAction(&action);
    }

private:
    QMenu& menu;
    QActionGroup& group;
};

bool IsWheel(int tag)
{
    return std::ranges::find(wheelChoices, tag, &WheelChoice::tag) != wheelChoices.end();
}

/// The bar's items that a user chooses by name.
std::vector<const ToolbarItem*> ButtonsOf(const ToolbarItem::List& items)
{
    // The pointers lead into `items`, so the result is good only as long as that list is. It looks
    // at one level: the children of a flyout are left out, and a caller that wants them passes the
    // flyout's own list.
    std::vector<const ToolbarItem*> buttons;
    for (std::size_t i = 0; i < items.GetCount(); ++i) {
        const ToolbarItem& item = items.GetAt(i);
        if (item.GetType() == ToolbarItem::ITEM_TYPE_BUTTON || item.GetType() == ToolbarItem::ITEM_TYPE_FLYOUT) {
            buttons.push_back(&item);
        }
    }
    return buttons;
}

QString NameOf(const ToolbarItem& item)
{
    return QString::fromStdWString(item.GetTooltip());
}

} // namespace

// The menu deletes itself when it closes, so callers must not keep the reference. A menu that is
// never shown stays with the window, so each one made here should also be popped up.
QMenu& Menus::NewMenu()
{
    auto* menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return *menu;
}

// Any id without a case of its own gets a wheel menu, and FillWheelMenu then decides by the id
// which extras go in.
void Menus::OpenContextMenu(MenuID id)
{
    QMenu& menu = NewMenu();
    switch (id) {
    case ID_MENU_FACETBOX:
        FillCubeMenu(menu);
        break;
    case ID_MENU_STORYBOARD_SHOT:
        FillShotMenu(menu);
        break;
    default:
        FillWheelMenu(menu, id);
    }
    menu.popup(QCursor::pos());
}

// The full navigation wheel gets every extra entry; the view object wheel gets only the centring
// one and the tour building wheel only the levelling one. Other ids get just the wheels, the view
// commands and the closing entry.
void Menus::FillWheelMenu(QMenu& menu, MenuID id)
{
    Manager& manager = navigation.manager;
    Gyrodial& wheel = navigation.wheel;
    AddWheels(menu);
    menu.addSeparator();
    AddViewCommands(menu);
    if (id == ID_MENU_VIEW_OBJECT_WHEEL || id == ID_MENU_FULL_NAVIGATION_WHEEL) {
        // The centre is worked out as the menu opens and copied into the command. `manager` and
        // `wheel` name members of `navigation`, so capturing them by reference holds after this
        // method returns.
        const Vector3 centre = FromQt(navigation.scene.Extent().Centre());
        Add(menu, "Center on the Model", [&manager, centre] { manager.RestoreCenter(centre); });
    }
    if (id == ID_MENU_TOUR_BUILDING_WHEEL || id == ID_MENU_FULL_NAVIGATION_WHEEL) {
        Add(menu, "Level the Camera", [&manager] { manager.LevelCamera(); });
    }
    if (id == ID_MENU_FULL_NAVIGATION_WHEEL) {
        Add(menu, "Walk Faster", [&wheel] { wheel.IncrementWalkSpeed(); });
        Add(menu, "Walk Slower", [&wheel] { wheel.DecrementWalkSpeed(); });
    }
    menu.addSeparator();
    Add(menu, LibraryText(ID_STR_GD_TIP_FULL_CLOSE), [&wheel] { wheel.SetActiveWheel(Gyrodial::WHEEL_TYPE_NONE); });
}

void Menus::FillCubeMenu(QMenu& menu)
{
    Engine& engine = navigation.engine;
    ApplicationParameters& settings = engine.GetApplicationParameters();
    FacetboxParameters& cubeSettings = navigation.cube.GetParameters();

    AddViewCommands(menu);
    // The camera is read when the entry is chosen, not when the menu is built.
    Add(menu, "Make This View Home", [&] { settings.homeCamera = engine.Camera(); });
    menu.addSeparator();
    AddProjections(menu);
    menu.addSeparator();
    Add(menu, LibraryText(ID_STR_FB_TOOLTIP_LOCK), settings.lockToSelection, [this] {
        navigation.cube.LockToCurrentSelection(true);
        navigation.engine.Refresh();
    });
    // The last action is the entry just added, so nothing may be added in between. With no
    // geometry selected it can be chosen only if the lock is already on.
    menu.actions().back()->setEnabled(settings.lockToSelection || engine.IsGeometrySelected());
    Add(menu, "Compass", cubeSettings.showCompass, [&, this] {
        cubeSettings.showCompass = !cubeSettings.showCompass;
        navigation.manager.Refresh();
    });

    constexpr std::pair<const char*, FacetboxParameters::Location> corners[] = {
        {"Top Left", FacetboxParameters::LOCATION_TOP_LEFT},
        {"Top Right", FacetboxParameters::LOCATION_TOP_RIGHT},
        {"Bottom Left", FacetboxParameters::LOCATION_BOTTOM_LEFT},
        {"Bottom Right", FacetboxParameters::LOCATION_BOTTOM_RIGHT},
    };
    Choices cornerMenu(*menu.addMenu("Corner"));
    for (const auto& [name, corner] : corners) {
        // The corner is copied into the command because the array is gone by the time the command
        // runs, while `cubeSettings` refers to the cube's own parameters.
        cornerMenu.Add(name, cubeSettings.location == corner, [&cubeSettings, chosen = corner, this] {
            cubeSettings.location = chosen;
            navigation.manager.Refresh();
        });
    }
}

void Menus::FillShotMenu(QMenu& menu)
{
    Storyboard& storyboard = navigation.storyboard;
    // The shot is looked up once, while the menu is being filled, so all four commands act on the
    // same one.
    ShotSpecification* shot = storyboard.GetShotForOpenMenu();
    Add(menu, LibraryText(ID_STR_RL_PLAY_SHOT), [&storyboard, shot] { storyboard.PlaybackSingleShot(shot); });
    Add(menu, LibraryText(ID_STR_RL_TARGET), [&storyboard, shot] { storyboard.TargetShot(shot); });
    menu.addSeparator();
    Add(menu, "Edit…", [&storyboard, shot] { storyboard.EditShot(shot); });
    // Qt shows the text after the tab in the shortcut column. It binds no key, so the key itself
    // must be handled elsewhere.
    Add(menu, "Delete\tDel", [&storyboard, shot] { storyboard.DeleteShot(shot); });
    menu.addSeparator();
    AddUndoAndRedo(menu);
}

void Menus::OpenSceneMenu()
{
    QMenu& menu = NewMenu();
    AddViewCommands(menu);
    menu.addSeparator();
    AddWheels(*menu.addMenu("Wheels"));
    Add(menu, "Introduce the Wheels", [this] { navigation.ShowWelcome(); });
    AddWidgetSwitches(menu);
    menu.addSeparator();
    AddUndoAndRedo(menu);
    menu.popup(QCursor::pos());
}

void Menus::OpenCoordinateMenu(QPoint pixel)
{
    ApplicationParameters& settings = navigation.engine.GetApplicationParameters();
    // The second front is (0, -1, 0) turned by 30° about the z axis: the sine gives x = 0.5 and
    // the cosine y = -0.866. Its length is 1, since 0.25 + 0.75 = 1.
    const std::pair<QString, Vector3> systems[] = {
        {LibraryText(ID_STR_FB_UCS_WORLDSPACE), settings.worldFront},
        {"Site, turned 30°", {0.5, -std::numbers::sqrt3 / 2, 0}},
    };

    QMenu& menu = NewMenu();
    Choices choices(menu);
    for (const auto& system : systems) {
        // The tick relies on exact equality, which works because the command stores the very
        // vector that is compared here. `system` is copied, name and all, since the array is
        // local.
        choices.Add(system.first, settings.ucsFront == system.second, [&settings, system, this] {
            settings.ucsFront = system.second;
            settings.useWorldFrame = settings.ucsFront == settings.worldFront;
            navigation.cube.SetActiveUCS(system.first.toStdWString().c_str(), true);
        });
    }
    menu.popup(toScreen(pixel));
}

void Menus::OpenBarMenu(QPoint pixel)
{
    NavigationBar& bar = navigation.bar;
    Manager& manager = navigation.manager;
    QMenu& menu = NewMenu();
    for (const ToolbarItem* button : ButtonsOf(bar.GetToolbar()->GetItems())) {
        const int tag = button->GetTag();
        const bool shown = !bar.IsItemExcluded(tag);
        // Passing `shown` as the new exclusion flips the item: one that is shown (true) becomes
        // excluded, and one that is hidden (false) is let back in.
        Add(menu, NameOf(*button), shown, [&bar, tag, shown] { bar.SetItemExcluded(tag, shown); });
    }
    menu.addSeparator();
    const bool linked = bar.IsLinkedToFacetbox();
    Add(menu, "Dock at the Cube", linked, [&manager, linked] { manager.SetNavigationBarLinkedToFacetbox(!linked); });
    menu.popup(toScreen(pixel));
}

// `wanted` is asked about the bar's top-level items only. A flyout that passes brings in all its
// buttons without a further question.
int Menus::AskForItem(const std::function<bool(const ToolbarItem&)>& wanted, QPoint pixel)
{
    QMenu menu(&window);

    // An entry with an icon shows that it is on by lighting the icon, as the bar lights its items. The icons keep the
    // place that they have without a style sheet.
    menu.setStyleSheet("QMenu::icon { position: absolute; top: 1px; right: 1px; bottom: 1px; left: 6px }"
                       "QMenu::icon:checked { background: #B5D6F2; border: 1px solid #0160BF; border-radius: 3px }");
    Choices wheels(menu);
    for (const ToolbarItem* button : ButtonsOf(navigation.bar.GetToolbar()->GetItems())) {
        if (!wanted(*button)) {
            continue;
        }
        // A plain button is wrapped in a list of one, so that both cases share the loop body.
        for (const ToolbarItem* choice :
             button->HasFlyoutItems() ? ButtonsOf(button->GetFlyoutItems()) : std::vector{button}) {
            const QPixmap icon = QPixmap::fromImage(LibraryImage(choice->GetIcon().GetTextureResourceID()));
            QAction& action = *menu.addAction(icon, NameOf(*choice));
            action.setData(choice->GetTag());
            // Only wheels join the radio group. The other entries stay uncheckable and never light
            // up.
            if (IsWheel(choice->GetTag())) {
                wheels.Take(action, IsCurrentWheel(choice->GetTag()));
            }
        }
    }
    const QAction* chosen = menu.exec(toScreen(pixel));
    // Closing the menu without a choice gives a null action and so 0, which means that no item
    // offered here may have 0 as its tag.
    return chosen ? chosen->data().toInt() : 0;
}

bool Menus::IsCurrentWheel(int tag) const
{
    const Gyrodial::WheelType open = navigation.wheel.GetActiveWheel();
    if (open == Gyrodial::WHEEL_TYPE_NONE) {
        return navigation.bar.IsFlyoutItemChosen(tag);
    }
    // An open wheel that has no row in `wheelChoices` makes this false for every tag, so then no
    // entry is ticked.
    const auto choice = std::ranges::find(wheelChoices, tag, &WheelChoice::tag);
    return choice != wheelChoices.end() && choice->type == open;
}

void Menus::AddWheels(QMenu& menu)
{
    Choices wheels(menu);
    for (const WheelChoice& choice : wheelChoices) {
        // The tag goes to Navigation::Perform, which finds the same row again and opens its wheel.
        wheels.Add(LibraryText(choice.name), IsCurrentWheel(choice.tag),
                   [this, tag = choice.tag] { navigation.Perform(tag); });
    }
}

void Menus::AddViewCommands(QMenu& menu)
{
    Add(menu, LibraryText(ID_STR_FB_TOOLTIP_HOME), [this] {
        navigation.cube.GoToHomeView();
    }).setEnabled(navigation.manager.IsFacetboxVisible());
    Add(menu, "Fit to Window", [this] { navigation.manager.FitToView(); });
}

void Menus::AddProjections(QMenu& menu)
{
    Engine& engine = navigation.engine;
    Choices projections(menu);
    // Runs at once for each row, so it may capture locals by reference; the command that it stores
    // may not. With the automatic mode on, the camera's own projection is ignored: the first two
    // rows fail on `automatic` and the third is ticked. With it off and an orthographic camera,
    // only the second row passes both tests.
    const auto add = [&](const char* name, ProjectionType projection, bool automatic) {
        const CameraParameters& camera = engine.Camera();
        const bool inUse = automatic == camera.autoProjection && (automatic || projection == camera.projection);
        projections.Add(name, inUse, [&engine, projection, automatic] { engine.SetProjection(projection, automatic); });
    };
    add("Perspective", PROJECTION_PERSPECTIVE, false);
    add("Orthographic", PROJECTION_ORTHOGRAPHIC, false);
    add("Orthographic Along the Axes", PROJECTION_PERSPECTIVE, true);
}

void Menus::AddUndoAndRedo(QMenu& menu)
{
    UndoQueue& queue = navigation.undoQueue;
    // Whether there is something to undo is asked once, as the menu is built.
    Add(menu, "Undo Story Edit\tCtrl+Z", [&queue] { queue.Undo(); }).setEnabled(queue.CanUndo());
    Add(menu, "Redo Story Edit\tCtrl+Shift+Z", [&queue] { queue.Redo(); }).setEnabled(queue.CanRedo());
}

void Menus::AddWidgetSwitches(QMenu& menu)
{
    Manager& manager = navigation.manager;
    // These commands read the state again when they run and then reverse it, so they do not depend
    // on what the tick showed.
    Add(menu, LibraryText(ID_STR_NAVBAR_TOOLTIP_FACETBOX), manager.IsFacetboxVisible(),
        [&manager] { manager.SetFacetboxVisible(!manager.IsFacetboxVisible()); });
    Add(menu, "Navigation Bar", manager.IsNavigationBarVisible(),
        [&manager] { manager.SetNavigationBarVisible(!manager.IsNavigationBarVisible()); });
    Add(menu, LibraryText(ID_STR_NAVBAR_TOOLTIP_REELCAST), navigation.storyboard.IsVisible(),
        [this] { navigation.Perform(NavigationBar::NAVBAR_ITEM_REELCAST); });
}

} // namespace Viewer
