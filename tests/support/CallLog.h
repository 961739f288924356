#pragma once

#include <Orvanto/camera/CameraOperations.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanto::Testing {

/// What a host saw, one line a call, in the order of the calls. A line is the name of the operation that the library
/// called, then what tells it apart: "Refresh", "BeginRender 2", "LoadTexture 17", "OnEndOperation 1".
///
///     host.LogCalls();
///     cube.SetVisible(true);
///     EXPECT_THAT(host.log.Of({"OnVisibilityChanged", "LoadTexture"}), ElementsAre(...));
///
/// The engine and the renderer of a test host write to it once `TestHost::LogCalls` is called; an observer writes to
/// it when a test hands it one. Nothing is written, and nothing allocated, by a host that doesn't log.
class CallLog {
public:
    void Add(std::string call);

    /// Only the lines whose name is one of `names`, in order.
    std::vector<std::string> Of(std::initializer_list<std::string_view> names) const;

    /// Forgets what was written.
    void Clear() { calls.clear(); }

    std::vector<std::string> calls;

    /// Called with each line as it is written, to look at the host's state at that moment.
    std::function<void(const std::string&)> onCall = [](const std::string&) {};
};

/// Each writes a line to `log` when it is there: the name alone, or with a number, or with a text unless it is empty.
/// Without a log they allocate nothing.
void Note(CallLog* log, const char* name);
void Note(CallLog* log, const char* name, long long number);
void Note(CallLog* log, const char* name, const std::wstring& text);

/// Writes the engine's notifications to a log for as long as it lives.
class LoggingOperationObserver : public OperationObserver {
public:
    LoggingOperationObserver(CameraOperations& engine, CallLog& log);
    LoggingOperationObserver(const LoggingOperationObserver&) = delete;
    LoggingOperationObserver& operator=(const LoggingOperationObserver&) = delete;
    ~LoggingOperationObserver() override;

    void OnBeginOperation(OperationType type, CameraParameters& camera) override;
    void OnPerformOperation(OperationType type, double dt, CameraParameters& camera) override;
    void OnEndOperation(OperationType type) override;

private:
    CameraOperations& engine;
    CallLog& log;
};

} // namespace Orvanto::Testing
