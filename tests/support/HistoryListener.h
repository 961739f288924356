/*
 * Ties a history observer's subscription to its own lifetime: construction adds it to the history,
 * destruction removes it. The base class answers the notifications with empty bodies, so a derived
 * listener overrides just those it cares about. The logging listener turns a notification into one
 * log line, the name followed by the index where there is one, and drops the other arguments.
 */
#pragma once

#include "support/CallLog.h"

#include <Orvanto/interaction/RewindHistory.h>

#include <string>

namespace Orvanto::Testing {

/// Listens to a history for as long as it lives, and ignores all that a test doesn't override.
class HistoryListener : public RewindHistoryObserver {
public:
    // While this constructor runs, a notification would reach the empty bodies below, since the
    // derived part doesn't exist yet.
    explicit HistoryListener(RewindHistory& history) : RewindHistoryObserver(&history) { history.AddObserver(this); }
    // A copy would not be subscribed, yet its destructor would unsubscribe it.
    HistoryListener(const HistoryListener&) = delete;
    HistoryListener& operator=(const HistoryListener&) = delete;
    // The history must outlive the listener, because it is dereferenced here.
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

/// Writes each of a history's notifications to a log: "OnElementAdded 0", "OnTimelineOpened".
class LoggingHistoryListener : public HistoryListener {
public:
    LoggingHistoryListener(RewindHistory& history, CallLog& log) : HistoryListener(history), log(log) {}

    void OnCurrentElementChanged(int index) override { log.Add("OnCurrentElementChanged " + std::to_string(index)); }
    void OnElementAdded(int index, const CameraParameters&) override
    {
        log.Add("OnElementAdded " + std::to_string(index));
    }
    void OnElementUpdated(int index, const CameraParameters&) override
    {
        log.Add("OnElementUpdated " + std::to_string(index));
    }
    void OnElementRemoved(int index) override { log.Add("OnElementRemoved " + std::to_string(index)); }
    void OnHistoryCleared() override { log.Add("OnHistoryCleared"); }
    void OnTimelineClosed() override { log.Add("OnTimelineClosed"); }
    void OnTimelineOpened() override { log.Add("OnTimelineOpened"); }
    void OnTimelineSlid(int index, double) override { log.Add("OnTimelineSlid " + std::to_string(index)); }

private:
    // Not owned, so it must outlive the listener.
    CallLog& log;
};

} // namespace Orvanto::Testing
