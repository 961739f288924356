/*
 * Collects calls as lines of text and picks them out by name. Notes and the engine observer both
 * write through Add, so their lines share one order.
 */
#include "support/CallLog.h"

#include <algorithm>
#include <utility>

namespace Orvanto::Testing {

void CallLog::Add(std::string call)
{
    // Stored before the callback runs, so that the callback finds the line already in the log.
    calls.push_back(std::move(call));
    onCall(calls.back());
}

std::vector<std::string> CallLog::Of(std::initializer_list<std::string_view> names) const
{
    std::vector<std::string> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](std::string_view call) {
        // The name ends at the first space. Without one, find gives npos and the whole line is the
        // name, so "Refresh" matches as well as "BeginRender 2".
        const std::string_view name = call.substr(0, call.find(' '));
        return std::ranges::find(names, name) != names.end();
    });
    return found;
}

void Note(CallLog* log, const char* name)
{
    if (log) {
        log->Add(name);
    }
}

void Note(CallLog* log, const char* name, long long number)
{
    if (log) {
        log->Add(name + (" " + std::to_string(number)));
    }
}

void Note(CallLog* log, const char* name, const std::wstring& text)
{
    if (log) {
        log->Add(text.empty() ? std::string(name) : name + (" " + std::string(text.begin(), text.end())));
    }
}

// Registers itself with the engine and removes itself when destroyed, so the engine and the log
// must both outlive it.
LoggingOperationObserver::LoggingOperationObserver(CameraOperations& engine, CallLog& log) : engine(engine), log(log)
{
    engine.AddOperationObserver(this);
}

LoggingOperationObserver::~LoggingOperationObserver()
{
    engine.RemoveOperationObserver(this);
}

void LoggingOperationObserver::OnBeginOperation(OperationType type, CameraParameters&)
{
    log.Add("OnBeginOperation " + std::to_string(type));
}

void LoggingOperationObserver::OnPerformOperation(OperationType type, double, CameraParameters&)
{
    log.Add("OnPerformOperation " + std::to_string(type));
}

void LoggingOperationObserver::OnEndOperation(OperationType type)
{
    log.Add("OnEndOperation " + std::to_string(type));
}

} // namespace Orvanto::Testing
