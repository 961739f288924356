/*
 * Shows one shot's settings as a form and writes them back whenever the user changes one.
 * UpdateData is the hinge: called with false it fills the controls through Load, with true it
 * stores them through Save. Edits reach it by way of OnEdited and the base class's SaveChanges.
 * Since filling a control can fire the same signals as an edit, `loading` is set during Load to
 * break that circle. The numeric controls come from a table whose row order must match the
 * `numbers` list.
 */
#include "ShotDialog.h"

#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QTimer>

using namespace Orvanto;

namespace Viewer {
namespace {

using enum ShotSpecification::ShotType;

/// A set of shot types.
template <typename... Types>
constexpr unsigned Only(Types... types)
{
    // Sets one bit for each type, so types can be joined with | and tested with &. Zoom in and
    // zoom out are at 2 and 3, so `zooms` is 4 + 8 = 12. The values must stay below the number of
    // bits in an unsigned.
    return ((1U << types) | ...);
}

constexpr unsigned allTypes = ~0U;
constexpr unsigned tracks = Only(SHOT_TYPE_TRACK_A, SHOT_TYPE_TRACK_B);
constexpr unsigned zooms = Only(SHOT_TYPE_ZOOM_IN, SHOT_TYPE_ZOOM_OUT);
constexpr unsigned cranes = Only(SHOT_TYPE_CRANE_UP, SHOT_TYPE_CRANE_DOWN);
constexpr unsigned turns = Only(SHOT_TYPE_LOOK, SHOT_TYPE_ORBIT);
constexpr unsigned panZoom = Only(SHOT_TYPE_PAN_ZOOM);

// One numeric row: its range, the shot's getter and setter, and the set of types for which it is
// shown.
struct NumberField {
    const char* label;
    const char* unit;
    double least;
    double most;
    double (ShotSpecification::*get)() const;
    void (ShotSpecification::*set)(double);
    unsigned shownFor;
};

// The constructor makes a spin box for each row in this order, and Load and Save pair them again
// by index. A new row therefore needs no other code.
constexpr NumberField numberFields[] = {
    {"Fade time", " s", 0, 60, &ShotSpecification::GetTransitionDuration, &ShotSpecification::SetTransitionDuration,
     allTypes},
    {"Duration", " s", 0, 3600, &ShotSpecification::GetDuration, &ShotSpecification::SetDuration, allTypes},
    {"Sideways", " m", -1e4, 1e4, &ShotSpecification::GetLeftRightDistance, &ShotSpecification::SetLeftRightDistance,
     tracks | cranes | panZoom},
    {"Upward", " m", -1e4, 1e4, &ShotSpecification::GetUpDownDistance, &ShotSpecification::SetUpDownDistance,
     cranes | panZoom},
    {"In or out", "", -1e4, 1e4, &ShotSpecification::GetInOutDistance, &ShotSpecification::SetInOutDistance,
     zooms | cranes | panZoom},
    {"Turn", "°", -720, 720, &ShotSpecification::GetLeftRightAngle, &ShotSpecification::SetLeftRightAngle, turns},
    {"Tilt", "°", -180, 180, &ShotSpecification::GetUpDownAngle, &ShotSpecification::SetUpDownAngle, turns},
};

} // namespace

ShotDialog::ShotDialog(QWidget& viewport, GLRenderer& renderer)
    : viewport(viewport), renderer(renderer), dialog(&viewport, Qt::Tool)
{
    dialog.setWindowTitle("Shot");
    // Keeps the dialog at the size that its rows need, so it shrinks and grows as Load hides and
    // shows them.
    form->setSizeConstraint(QLayout::SetFixedSize);
    thumbnail->setAlignment(Qt::AlignCenter);
    form->addRow(thumbnail);
    form->addRow("Name", name);
    // This signal comes from typing only, not from the setText in Load.
    QObject::connect(name, &QLineEdit::textEdited, [this] { OnEdited(); });

    // Each list is in the order of its enumeration.
    type = AddChoice("Move", {"Track left", "Track right", "Zoom in", "Zoom out", "Crane up", "Crane down", "Look",
                              "Orbit", "Pan and zoom", "Still", "Recorded walk"});
    storedView = AddChoice("The view is", {"Its start", "Its middle", "Its end"});
    transition = AddChoice("Enter by", {"Fade from black", "Fade from white", "Cut"});
    // Fires for changes made by code too, hence the test. When the user picks another type, this
    // runs first and the saving that AddChoice connected follows.
    QObject::connect(type, &QComboBox::currentIndexChanged, [this] {
        if (!loading) {
            ResetParameters();
        }
    });

    for (const NumberField& field : numberFields) {
        QDoubleSpinBox* number = numbers.emplace_back(new QDoubleSpinBox);
        number->setRange(field.least, field.most);
        number->setSuffix(field.unit);
        // Without this, typing 12 would already save a 1 after the first key. The value now counts
        // once the user presses Enter or leaves the box.
        number->setKeyboardTracking(false);
        form->addRow(field.label, number);
        QObject::connect(number, &QDoubleSpinBox::valueChanged, [this] { OnEdited(); });
    }
    form->addRow(keepsTarget);
    QObject::connect(keepsTarget, &QCheckBox::clicked, [this] { OnEdited(); });

    // Belongs to no shot: Load and Save pass it over, and it is read only when the preview button
    // is pressed.
    form->addRow(loops);

    auto* viewButtons = new QHBoxLayout;
    AddButton(*viewButtons, "Use This View", [this] { ResetCamera(); });
    record = AddButton(*viewButtons, {}, [this] { IsRecordingWalk() ? CancelRecordWalk() : RecordWalk(); });
    form->addRow(viewButtons);

    auto* lastButtons = new QHBoxLayout;
    preview = AddButton(*lastButtons, {}, [this] { PreviewShot(loops->isChecked()); });
    // The && saves only if the reset reports success.
    AddButton(*lastButtons, "Defaults", [this] { ResetParameters() && SaveChanges(); });
    AddButton(*lastButtons, "Close", [this] { dialog.reject(); });
    form->addRow(lastButtons);
    // Covers the Close button, the Escape key and the window's own close button alike.
    QObject::connect(&dialog, &QDialog::rejected, [this] { SetShot(nullptr, nullptr); });

    // These calls give the two buttons their first captions, so both must exist by now. Naming the
    // class makes it plain that no override in a derived class is reached from a constructor.
    ShotDialog::OnPreviewChanged(false);
    ShotDialog::OnRecordWalkChanged(false);
}

QComboBox* ShotDialog::AddChoice(const QString& label, const QStringList& options)
{
    auto* choice = new QComboBox;
    choice->addItems(options);
    form->addRow(label, choice);
    // Fires only when the user picks an entry, so setting the index in Load does not lead to a
    // save.
    QObject::connect(choice, &QComboBox::activated, [this] { OnEdited(); });
    return choice;
}

QPushButton* ShotDialog::AddButton(QLayout& row, const QString& text, const std::function<void()>& command)
{
    auto* button = new QPushButton(text);
    // Otherwise Enter in one of the fields could press a button of the dialog.
    button->setAutoDefault(false);
    row.addWidget(button);
    QObject::connect(button, &QPushButton::clicked, command);
    return button;
}

void ShotDialog::SetVisible(bool visible)
{
    // The dialog is placed only as it opens, so one that the user has dragged elsewhere stays put
    // when it is shown again.
    if (visible && !dialog.isVisible()) {
        // In the corner that the widgets leave free.
        constexpr QPoint margin(24, 24);
        dialog.move(viewport.mapToGlobal(margin));
    }
    dialog.setVisible(visible);
    viewport.update();
}

void ShotDialog::OnPreviewChanged(bool previewing)
{
    preview->setText(previewing ? "Stop" : "Preview");
    record->setEnabled(!previewing);
}

void ShotDialog::OnRecordWalkChanged(bool recording)
{
    record->setText(recording ? "Cancel Walk" : "Record a Walk");
}

void ShotDialog::OnEdited()
{
    // Without the test, the first control that Load fills would save the others, still unfilled,
    // over the shot.
    if (!loading) {
        SaveChanges();
    }
}

void ShotDialog::ShowThumbnail()
{
    thumbnail->setPixmap(QPixmap::fromImage(renderer.ImageOf(GetThumbnail())));
}

bool ShotDialog::UpdateData(bool save)
{
    ShotSpecification* shot = GetShot();
    if (shot) {
        // The dialog is the timer's context, so the delayed call is dropped if the dialog is
        // destroyed first.
        save ? Save(*shot) : Load(*shot);

        // The storyboard renews its picture only after this call.
        QTimer::singleShot(0, &dialog, [this] { ShowThumbnail(); });
    }
    return shot != nullptr;
}

void ShotDialog::Load(const ShotSpecification& shot)
{
    // Restores the flag on every way out of the method.
    const QScopedValueRollback whileLoading(loading, true);
    const unsigned shotType = Only(shot.GetShotType());

    name->setText(QString::fromStdWString(shot.GetName()));
    type->setCurrentIndex(shot.GetShotType());
    storedView->setCurrentIndex(shot.GetCameraPosition());
    transition->setCurrentIndex(shot.GetTransitionType());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The box keeps the value within its row's range.
        numbers[i]->setValue(std::invoke(numberFields[i].get, shot));
        form->setRowVisible(numbers[i], (numberFields[i].shownFor & shotType) != 0);
    }
    keepsTarget->setChecked(shot.GetLookAtCenterOfInterest());
    form->setRowVisible(keepsTarget, ((tracks | cranes) & shotType) != 0);
    record->setEnabled(CanRecordWalk() || IsRecordingWalk());
}

void ShotDialog::Save(ShotSpecification& shot) const
{
    shot.SetName(name->text().toStdWString());
    shot.SetShotType(static_cast<ShotSpecification::ShotType>(type->currentIndex()));
    shot.SetCameraPosition(static_cast<TargetCamPos>(storedView->currentIndex()));
    shot.SetTransitionType(static_cast<ShotSpecification::TransitionType>(transition->currentIndex()));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Hidden rows are written as well; they hold what Load last put there.
        std::invoke(numberFields[i].set, shot, numbers[i]->value());
    }
    shot.SetLookAtCenterOfInterest(keepsTarget->isChecked());
}

} // namespace Viewer
