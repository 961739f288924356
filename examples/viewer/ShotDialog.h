/*
 * Declares the shot editor as a set of overrides that the storyboard calls, around a Qt dialog
 * held by value. The overrides show the window, move data between shot and controls, and keep the
 * button captions in step with a preview or a recording. The private methods build the form and
 * carry the data.
 */
#pragma once

#include "renderer/GLRenderer.h"

#include <Orvanto/storyboard/ShotEditor.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace Viewer {

/// The storyboard's editor for one shot. It stays open beside the viewport, and every change takes effect at once.
class ShotDialog : public Orvanto::ShotEditor {
public:
    // Both references are kept, so the viewport and the renderer must outlive this object.
    ShotDialog(QWidget& viewport, GLRenderer& renderer);

    bool IsVisible() override { return dialog.isVisible(); }
    void SetVisible(bool visible) override;
    bool UpdateData(bool save) override;
    void OnPreviewChanged(bool previewing) override;
    void OnRecordWalkChanged(bool recording) override;

private:
    QComboBox* AddChoice(const QString& label, const QStringList& options);
    QPushButton* AddButton(QLayout& row, const QString& text, const std::function<void()>& command);
    void OnEdited();
    void ShowThumbnail();
    void Load(const Orvanto::ShotSpecification& shot);
    void Save(Orvanto::ShotSpecification& shot) const;

    QWidget& viewport;
    GLRenderer& renderer;
    QDialog dialog;
    // True while Load fills the controls, when their signals must not count as edits.
    bool loading = false;

    // The dialog owns its controls.
    QFormLayout* form = new QFormLayout(&dialog);
    QLabel* thumbnail = new QLabel;
    QLineEdit* name = new QLineEdit;
    QComboBox* type = nullptr;
    QComboBox* storedView = nullptr;
    QComboBox* transition = nullptr;
    // One box for each row of the table of number fields, in the same order.
    std::vector<QDoubleSpinBox*> numbers;
    QCheckBox* keepsTarget = new QCheckBox("Keep looking at the target");
    QCheckBox* loops = new QCheckBox("Loop the preview");
    QPushButton* preview = nullptr;
    QPushButton* record = nullptr;
};

} // namespace Viewer
