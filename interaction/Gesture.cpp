#include <Orvanto/interaction/Gesture.h>

#include "camera/EngineCalls.h"
#include "interaction/Pivot.h"
#include "interaction/Viewport.h"

#include <Orvanto/interaction/PivotBall.h>
#include <Orvanto/interaction/RewindHistory.h>

#include <cstring>
#include <utility>

// The engine and the history tell observers, which may end the very gesture that is calling. So whatever is given back
// is let go of first, and the call comes second.

namespace Orvanto {

namespace {

BorrowedSettings* latestBorrower = nullptr;

} // namespace

void BorrowedSettings::Borrow(void* setting, const void* value, std::size_t size)
{
    Loan loan{.setting = setting, .size = size};
    const Loan* const running = LatestLoanOf(setting);
    std::memcpy(loan.original.data(), running ? running->original.data() : setting, size);
    std::memcpy(loan.wanted.data(), value, size);
    std::memcpy(setting, loan.wanted.data(), size);

    if (loans.empty()) {
        earlierBorrower = std::exchange(latestBorrower, this);
    }
    std::erase_if(loans, [&](const Loan& earlier) { return earlier.setting == setting; });
    loans.push_back(loan);
}

void BorrowedSettings::Return()
{
    if (loans.empty()) {
        return;
    }
    BorrowedSettings** link = &latestBorrower;
    while (*link != this) {
        link = &(*link)->earlierBorrower;
    }
    *link = earlierBorrower;

    for (const Loan& loan : loans) {
        const Loan* const remaining = LatestLoanOf(loan.setting);
        std::memcpy(loan.setting, (remaining ? remaining->wanted : loan.original).data(), loan.size);
    }
    loans.clear();
}

const BorrowedSettings::Loan* BorrowedSettings::LatestLoanOf(const void* setting)
{
    for (const BorrowedSettings* borrower = latestBorrower; borrower; borrower = borrower->earlierBorrower) {
        for (const Loan& loan : borrower->loans) {
            if (loan.setting == setting) {
                return &loan;
            }
        }
    }
    return nullptr;
}

RewindRecord::~RewindRecord()
{
    Close();
}

void RewindRecord::Open(CameraOperations& newEngine, RewindHistory* newHistory)
{
    Close();
    Start(newEngine, newHistory, newEngine.GetCameraParameters());
}

void RewindRecord::Open(CameraOperations& newEngine, RewindHistory* newHistory, const CameraParameters& start)
{
    // A copy, as closing may tell whoever owns `start`.
    const CameraParameters from = start;
    Close();
    Start(newEngine, newHistory, from);
}

void RewindRecord::Start(CameraOperations& newEngine, RewindHistory* newHistory, const CameraParameters& start)
{
    engine = &newEngine;
    history = newHistory;
    if (history) {
        history->BeginElementRecord(start);
    }
}

void RewindRecord::CloseWithShot()
{
    if (engine && !engine->SetActiveShotObserver(this)) {
        Close();
    }
}

void RewindRecord::OpenForShot(CameraOperations& newEngine, RewindHistory* newHistory)
{
    if (newEngine.IsShotActive() && !GetShot()) {
        Open(newEngine, newHistory);
        CloseWithShot();
    }
}

void RewindRecord::AddProgress()
{
    if (history) {
        history->AddElementSubrecord(engine->GetCameraParameters());
    }
}

void RewindRecord::Close()
{
    // The end of its shot closes it. Whoever hears of that may open it again for a move of their own, which it then
    // records like any other, so it is not closed a second time here.
    if (GetShot()) {
        engine->EndShot();
    } else if (engine) {
        CloseAt(engine->GetCameraParameters());
    }
}

const Shot* RewindRecord::GetShot() const
{
    return engine && engine->GetActiveShotObserver() == this ? engine->GetActiveShot() : nullptr;
}

void RewindRecord::OnEndShot(Shot*, CameraParameters& camera)
{
    CloseAt(camera);
}

void RewindRecord::CloseAt(const CameraParameters& camera)
{
    engine = nullptr;
    if (RewindHistory* const recording = std::exchange(history, nullptr)) {
        recording->EndElementRecord(camera);
    }
}

void Gesture::Begin(CameraOperations& newEngine, RewindHistory* newHistory)
{
    End();
    ++beginnings;
    engine = &newEngine;
    history = newHistory;
}

void Gesture::BorrowPivot()
{
    if (engine && !borrowedPivot) {
        borrowedPivot = HostCamera(*engine).pivot;
    }
}

void Gesture::BorrowPivot(const Vector3& pivot)
{
    if (engine && !borrowedPivot) {
        borrowedPivot = pivot;
    }
}

void Gesture::ReturnPivot()
{
    if (const std::optional<Vector3> pivot = std::exchange(borrowedPivot, std::nullopt)) {
        MovePivot(*engine, *pivot);
    }
}

void Gesture::ShowPivotBall(PivotBall* ball, const CameraParameters& camera)
{
    ShowPivotBall(ball, camera.pivot, camera);
}

void Gesture::ShowPivotBall(PivotBall* ball, const Vector3& position, const CameraParameters& camera)
{
    if (engine && ball) {
        ball->SetPosition(position);
        ShowPivotBall(ball);
        ball->UpdateSize(camera);
    }
}

void Gesture::ShowPivotBall(PivotBall* ball)
{
    if (engine && ball) {
        shownBall = ball;
        ball->SetVisible(true);
    }
}

void Gesture::HidePivotBall()
{
    if (PivotBall* const ball = std::exchange(shownBall, nullptr)) {
        ball->SetVisible(false);
    }
}

void Gesture::AdoptPivotBall(PivotBall* ball)
{
    if (engine && ball && ball != shownBall) {
        HidePivotBall();
        shownBall = ball;
    }
}

void Gesture::HoldImages(Renderer* renderer, std::span<const TextureID> ids)
{
    if (engine) {
        images.Hold(renderer, ids);
    }
}

void Gesture::AtEnd(std::function<void()> undo)
{
    if (engine) {
        undoSteps.push_back(std::move(undo));
    }
}

void Gesture::BeginOperation(OperationType type, int x, int y)
{
    if (engine) {
        BeginOperation(type, x, y, Viewport(*engine).height);
    }
}

void Gesture::BeginOperation(OperationType type, int x, int y, int viewportHeight)
{
    if (engine) {
        StartOperation(type, x, Viewport(0, viewportHeight).FlipY(y));
    }
}

void Gesture::BeginOperation(OperationType type)
{
    if (engine) {
        StartOperation(type, 0, 0);
    }
}

void Gesture::StartOperation(OperationType type, int x, int engineY)
{
    if (static_cast<std::size_t>(type) < operations.size()) {
        operations.set(type);
        engine->BeginOperation(type, x, engineY);
    }
}

void Gesture::Drag(OperationType type, int x, int y)
{
    if (Runs(type)) {
        Drag(type, x, y, Viewport(*engine).height);
    }
}

void Gesture::Drag(OperationType type, int x, int y, int viewportHeight)
{
    if (Runs(type)) {
        engine->UpdateOperationParams(x, Viewport(0, viewportHeight).FlipY(y), type);
    }
}

bool Gesture::Runs(OperationType type) const
{
    return static_cast<std::size_t>(type) < operations.size() && operations[type];
}

void Gesture::EndOperations()
{
    // Whoever hears of an end may begin this gesture anew, and what runs then, and what it borrows, is the new one's.
    const unsigned begun = beginnings;
    for (std::size_t type = operations.size(); type-- > 0;) {
        if (operations[type]) {
            operations.reset(type);
            engine->EndOperation(static_cast<OperationType>(type));
            if (beginnings != begun) {
                return;
            }
        }
    }
    ReturnSettings();
}

void Gesture::OpenRecord()
{
    record.Close();
    if (engine) {
        record.Open(*engine, history);
    }
}

void Gesture::AdoptShot()
{
    if (!record.IsOpen()) {
        OpenRecord();
    }
    record.CloseWithShot();
}

void Gesture::End()
{
    if (engine) {
        engine->Refresh();
    }
    Finish();
}

void Gesture::EndRecordFirst(const std::function<void(CameraOperations&)>& lastStep)
{
    if (!engine) {
        return;
    }
    if (recordEnded != nullptr) {
        // Called by whoever hears of the record closing: that is over, so the rest ends here and now.
        lastStep(*engine);
        Finish();
        return;
    }
    HidePivotBall();

    // Whoever hears of the record may end this gesture, begin another or destroy it. Then there is nothing left to end
    // here, and nothing of this may be touched.
    bool endedMeanwhile = false;
    recordEnded = &endedMeanwhile;
    record.Close();
    if (endedMeanwhile) {
        return;
    }
    recordEnded = nullptr;
    lastStep(*engine);
    Finish();
}

void Gesture::Finish()
{
    if (bool* const ended = std::exchange(recordEnded, nullptr)) {
        *ended = true;
    }
    if (!engine) {
        return;
    }

    // An observer may answer the end with a new press, which must not be left running without its engine.
    while (operations.any()) {
        EndOperations();
    }
    ReturnSettings();
    ReturnPivot();
    engine = nullptr;
    HidePivotBall();
    images.Release();
    record.Close();
    for (const std::function<void()>& undo : std::exchange(undoSteps, {})) {
        undo();
    }
}

} // namespace Orvanto
