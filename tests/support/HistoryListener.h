#pragma once

#include <Orvanto/interaction/RewindHistory.h>

namespace Orvanto::Testing {

/// Listens to a history for as long as it lives, and ignores all that a test doesn't override.
class HistoryListener : public RewindHistoryObserver {
public:
    explicit HistoryListener(RewindHistory& history) : RewindHistoryObserver(&history) { history.AddObserver(this); }
    HistoryListener(const HistoryListener&) = delete;
    HistoryListener& operator=(const HistoryListener&) = delete;
    ~HistoryListener() override { GetHistory()->RemoveObserver(this); }

    void OnCurrentElementChanged(int) override {}
    void OnElementAdded(int, const CameraParameters&) override {}
    void OnElementUpdated(int, const CameraParameters&) override {}
    void OnElementRemoved(int) override {}
    void OnHistoryCleared() override {}
    void OnTimelineClosed() override {}
    void OnTimelineOpened() override {}
    void OnTimelineSlid(int, double) override {}
};

} // namespace Orvanto::Testing
