#pragma once

// What a drag or an animated move takes hold of, kept so that all of it is given back however it ends. Each class here
// ends what it holds when it is destroyed. The engine, history and pivot ball are borrowed, and must live until then.

#include <Orvanto/camera/CameraOperations.h>
#include <Orvanto/interaction/RendererHandles.h>

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Orvanto {

class PivotBall;
class RewindHistory;

/// Engine settings that are changed for a while. Only these fields are put back, so a resize or a new home view in the
/// meantime stays. Two borrowers of one field, say a drag and the 3D mouse, may return it in either order.
///
///     borrowed.Set(engine.GetApplicationParameters().doSnapOrbit, true);
///     borrowed.Return();
class ORVANTO_API BorrowedSettings {
public:
    BorrowedSettings() = default;
    BorrowedSettings(const BorrowedSettings&) = delete;
    BorrowedSettings& operator=(const BorrowedSettings&) = delete;
    ~BorrowedSettings() { Return(); }

    /// A field may be set any number of times: it returns to what it was before the first.
    template <typename T>
    void Set(T& setting, const std::type_identity_t<T>& value)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(Bytes));
        Borrow(&setting, &value, sizeof(T));
    }

    void Return();

private:
    using Bytes = std::array<unsigned char, sizeof(Vector3)>;

    struct Loan {
        void* setting;
        std::size_t size;
        Bytes original;
        Bytes wanted;
    };

    void Borrow(void* setting, const void* value, std::size_t size);
    static const Loan* LatestLoanOf(const void* setting);

    std::vector<Loan> loans;
    BorrowedSettings* earlierBorrower = nullptr; ///< All that have loans are on one list, the latest first.
};

/// One bracket in the rewind history, from the engine's camera when it opens to the engine's camera when it closes.
/// Around an animated move it is the shot's observer, and closes by itself:
///
///     engine.BeginShot(parameters);
///     record.OpenForShot(engine, history);
///
/// Open it after the shot has begun, as here: beginning a shot closes the record of the one before, and the history
/// keeps only one open at a time. With a null history nothing is recorded and everything else is the same.
class ORVANTO_API RewindRecord : public ShotObserver {
public:
    RewindRecord() = default;
    RewindRecord(const RewindRecord&) = delete;
    RewindRecord& operator=(const RewindRecord&) = delete;
    ~RewindRecord() override;

    /// Closes first if it is open.
    void Open(CameraOperations& newEngine, RewindHistory* newHistory);

    /// For a move that began at `start`, which need not be the engine's camera any more.
    void Open(CameraOperations& newEngine, RewindHistory* newHistory, const CameraParameters& start);

    /// Lets an open record last for as long as the shot that was just begun. Without a shot it closes at once.
    void CloseWithShot();

    /// `Open` and `CloseWithShot`, but only if a shot runs.
    void OpenForShot(CameraOperations& newEngine, RewindHistory* newHistory);

    /// Tells the history of the present camera. Call it once a frame.
    void AddProgress();

    /// Also stops its own shot where it is, so that the engine keeps no pointer to this. Nothing when it isn't open. An
    /// observer that hears of the end may open it again for a move of its own, which it then stays open for.
    void Close();

    bool IsOpen() const { return engine != nullptr; }
    bool IsRecording() const { return history != nullptr; }

    /// The shot that it waits for. Null once that has ended or another has taken its place.
    const Shot* GetShot() const;

    /// Closes the record. An override that wants to hear of the end calls this first.
    void OnEndShot(Shot* shot, CameraParameters& camera) override;

private:
    void Start(CameraOperations& newEngine, RewindHistory* newHistory, const CameraParameters& start);
    void CloseAt(const CameraParameters& camera);

    CameraOperations* engine = nullptr;
    RewindHistory* history = nullptr;
};

/// One navigation by the user, from the press to the end of the move that it may start. Release, cancel and
/// destruction all come down to `End`. Before `Begin` and after `End` every function does nothing.
///
///     gesture.Begin(engine, history);                                   // press
///     gesture.Borrow(&ApplicationParameters::doSnapOrbit, true);
///     gesture.BeginOperation(OPERATION_TYPE_ORBIT, x, y);
///     gesture.OpenRecord();
///     gesture.Drag(OPERATION_TYPE_ORBIT, x, y);                         // move
///     gesture.End();                                                    // release
class ORVANTO_API Gesture {
public:
    Gesture() = default;
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;
    ~Gesture() { End(); }

    /// Ends the one before, whose release may never have come. The history may be null.
    void Begin(CameraOperations& newEngine, RewindHistory* newHistory);
    bool IsActive() const { return engine != nullptr; }

    /// Changes an engine setting until the operations end.
    template <typename T>
    void Borrow(T ApplicationParameters::*setting, const std::type_identity_t<T>& value)
    {
        if (engine) {
            settings.Set(engine->GetApplicationParameters().*setting, value);
        }
    }

    void ReturnSettings() { settings.Return(); }

    /// The host's present pivot will be put back at the end, unless `KeepPivot` or `ReturnPivot` comes first.
    void BorrowPivot();

    /// The same, but `pivot` is what will be put back.
    void BorrowPivot(const Vector3& pivot);
    void KeepPivot() { borrowedPivot.reset(); }
    void ReturnPivot();

    /// Shows the ball, which may be null, at the pivot of `camera` until the end, sized for that view.
    void ShowPivotBall(PivotBall* ball, const CameraParameters& camera);

    /// The same at `position`, sized for the view of `camera`.
    void ShowPivotBall(PivotBall* ball, const Vector3& position, const CameraParameters& camera);

    /// Shows the ball, which may be null, where it was last placed, until the end.
    void ShowPivotBall(PivotBall* ball);
    void HidePivotBall();

    /// Hides the ball, which may be null, with `HidePivotBall` and at the end as if it had shown it, whoever did.
    void AdoptPivotBall(PivotBall* ball);

    /// Keeps images loaded until the end.
    void HoldImages(Renderer* renderer, std::span<const TextureID> ids);

    /// Anything else to undo. It runs last, and also from the destructor.
    void AtEnd(std::function<void()> undo);

    /// Pointer positions are overlay pixels, y upward. The engine counts rows from the top of the viewport in its
    /// settings, or of one that the caller names by its height.
    void BeginOperation(OperationType type, int x, int y);
    void BeginOperation(OperationType type, int x, int y, int viewportHeight);
    void Drag(OperationType type, int x, int y);
    void Drag(OperationType type, int x, int y, int viewportHeight);

    /// For an operation that no pointer steers.
    void BeginOperation(OperationType type);

    bool Runs(OperationType type) const;

    /// Ends the operations and returns the settings. The rest stays, for a shot to follow.
    void EndOperations();

    /// Opening again closes one history element and starts the next.
    void OpenRecord();
    void CloseRecord() { record.Close(); }
    void AddProgress() { record.AddProgress(); }

    /// Makes the shot that was just begun a part of the gesture: the record, opened now if it wasn't, closes with it,
    /// and `End` stops it if it still runs.
    void AdoptShot();

    /// Null once the adopted shot has ended or another has taken its place.
    const Shot* GetShot() const { return record.GetShot(); }

    /// Gives everything back and asks for a redraw.
    void End();

    /// `End` for a motion whose history element is closed while it still runs, so that whoever hears of the element
    /// finds the motion as it was: the ball is hidden first, then the element closed, then `lastStep` given the engine
    /// and the operations ended. The engine asks for the redraw as the operations end; no other is asked for.
    void EndRecordFirst(const std::function<void(CameraOperations&)>& lastStep);

private:
    void StartOperation(OperationType type, int x, int engineY);

    /// All of `End` but the redraw.
    void Finish();

    CameraOperations* engine = nullptr;
    RewindHistory* history = nullptr;
    std::bitset<OPERATION_TYPE_ALL_OPERATIONS> operations;
    BorrowedSettings settings;
    std::optional<Vector3> borrowedPivot;
    RewindRecord record;
    PivotBall* shownBall = nullptr;
    TextureUses images;
    std::vector<std::function<void()>> undoSteps;
    bool* recordEnded = nullptr; ///< While `EndRecordFirst` waits for the history: set once the gesture has ended.
    unsigned beginnings = 0;     ///< Counts `Begin`, so that an end can tell that whoever heard of it began anew.
};

} // namespace Orvanto
