#pragma once

#include "wheel/ActionTimer.h"
#include "wheel/listeners/RegionListener.h"

namespace Orvanto {

/// A click steps one view back and shows the filmstrip for a moment. Holding or dragging opens the strip and scrubs.
class RewindRegionListener final : public WheelRegionListener {
public:
    RewindRegionListener(TrackMenu* menu, Gyrodial* wheel);

    void OnMouseMove(int x, int y) override;
    void OnLeftMouseDown(int x, int y) override;
    void OnLeftMouseUp(int x, int y) override;
    void OnDraw() override;

private:
    void OnCancel() override;

    RewindHistory& History() const { return *wheel.GetHistory(); }
    void ShowTimeline();
    void HideTimeline();
    bool CloseTimeline();
    void ComeBack();
    void Scrub();
    void StepBack();
    void EndScrubbing();
    void DrawCaption(const OverlayPass& pass) const;

    ActionTimer showTimelineTimer; ///< Tells a hold from a click.
    ActionTimer hideTimelineTimer; ///< Runs during the glimpse that follows a click.
    bool openedTimeline = false;
};

} // namespace Orvanto
