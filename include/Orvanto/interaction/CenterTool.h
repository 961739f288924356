#pragma once

#include <Orvanto/interaction/Tool.h>

#include <memory>

namespace Orvanto {

class Gyrodial;
class TrackMenu;

/// Sets the pivot on the model and brings it to the middle of the view. While the button is held the pivot ball
/// follows the pointer over the model; a release off the model puts the old pivot back.
class ORVANTO_API CenterTool : public Tool {
public:
    /// `label` is the word on the pivot ball. The wheel and the menu are only kept, and may be null.
    CenterTool(Gyrodial* wheel, TrackMenu* menu, StringID label);

    void SetRenderer(Renderer* newRenderer) override;
    void OnDraw() override;
    bool OnMouseMove(int x, int y) override;
    bool OnMouseDown(int x, int y) override;
    bool OnMouseUp(int x, int y) override;

    /// From here to `Deactivate` the tool asks the user to point at the model, also while idle. Needs the renderer.
    void Activate() override;
    void Deactivate() override;

    /// The message while a drag is off the model. Borrowed.
    void SetOffModelHUD(DynamicIcon2D* icon) { ReplaceMessage(offModelHUD, icon); }

    /// The message whenever the pointer is not on the model, in place of the other. Borrowed; `Activate` replaces it.
    void SetPersistantHUD(DynamicIcon2D* icon) { ReplaceMessage(persistentHUD, icon); }

    Gyrodial* GetGyrodial() const { return gyrodial; }
    TrackMenu* GetTrackMenu() const { return trackMenu; }

protected:
    /// Moves the pivot and its ball to the model's point at that pixel. Off the model the ball is hidden.
    virtual void UpdatePivotPosition(int x, int y);

private:
    void ObtainMessage();

    bool pointOnModel = false;
    StringID pivotLabel;
    Gyrodial* gyrodial;
    TrackMenu* trackMenu;
    DynamicIcon2D* offModelHUD = nullptr;
    DynamicIcon2D* persistentHUD = nullptr;
    std::shared_ptr<DynamicIcon2D> activeMessage; ///< Shared with any copy of the tool, which shows it too.
};

} // namespace Orvanto
