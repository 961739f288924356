/*
 * Holds what the storyboard tests share: an editor without a window, an observer that writes down
 * its news, builders for small stories, and a fixture that wires a visible strip to a test host.
 * Input goes through Move, Press and Release to the board as whole pixels, and its effects are
 * read from the host, the listener or the editor. The slide positions here must agree with the
 * layout of the strip at scale 1. The fixture's members are declared in the order in which they
 * depend on each other, so the host is destroyed last.
 */
#pragma once

#include "support/Matchers.h"
#include "support/TestHost.h"

#include <Orvanto/interaction/RewindHistory.h>
#include <Orvanto/storyboard/Storyboard.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Orvanto::Testing {

using testing::ElementsAre;
using testing::IsEmpty;

/// A dialog with one control, for the name.
class TestEditor : public ShotEditor {
public:
    using ShotEditor::CanRecordWalk;
    using ShotEditor::GetThumbnail;
    using ShotEditor::PreviewShot;
    using ShotEditor::RecordWalk;
    using ShotEditor::ResetCamera;
    using ShotEditor::ResetParameters;

    bool IsVisible() override { return visible; }
    void OnPreviewChanged(bool on) override { Note(previewing, on); }
    void OnRecordWalkChanged(bool on) override { Note(recording, on); }
    void SetVisible(bool on) override { visible = on; }

    // A save needs a shot in the editor. A load without one leaves the name as it was.
    bool UpdateData(bool save) override
    {
        if (save) {
            GetShot()->SetName(name);
        } else if (GetShot()) {
            name = GetShot()->GetName();
        }
        return true;
    }

    bool visible = false;
    bool previewing = false;
    bool recording = false;
    std::wstring name;
    std::function<void()> onNews = [] {};

private:
    void Note(bool& flag, bool on)
    {
        // The flag is set before the news goes out, so a callback that looks at it finds the new
        // state.
        flag = on;
        onNews();
    }
};

class Listener : public StoryboardObserver {
public:
    // The listener signs up by itself, so it hears what happens from its construction on.
    explicit Listener(Storyboard& board) : StoryboardObserver(&board) { board.AddObserver(this); }

    void OnStoryboardShown(Storyboard::Mode) override { Hear("shown"); }
    void OnStoryboardHidden() override { Hear("hidden"); }
    void OnModeChanged(Storyboard::Mode) override { Hear("mode"); }
    void OnUserAction(int action) override { Hear(std::to_string(action)); }
    void OnShotCreated() override { Hear("created"); }
    void OnStoryPlaybackStarted(Story*) override { Hear("story"); }
    void OnSequencePlaybackStarted(Sequence*) override { Hear("sequence"); }
    void OnShotPlaybackStarted(ShotSpecification*) override { Hear("shot"); }
    void OnShotPreviewStarted(ShotSpecification*, bool) override { Hear("preview"); }
    void OnPlaybackStopped() override { Hear("stopped"); }
    void OnPlaybackResumed() override { Hear("resumed"); }
    void OnShotTargeted(ShotSpecification*) override { Hear("targeted"); }

    /// Since the last call, separated by blanks. A user's action shows as its number.
    std::string Heard() { return std::exchange(heard, {}); }

    std::function<void(const std::string&)> onNews = [](const std::string&) {};

private:
    void Hear(const std::string& news)
    {
        // The word is written down before the callback runs. News that the callback causes in turn
        // is then added after it, in the order in which things happened.
        heard += (heard.empty() ? "" : " ") + news;
        onNews(news);
    }

    std::string heard;
};

/// The standard camera, moved to the right.
inline CameraParameters CameraAt(double x)
{
    CameraParameters camera = StandardCamera();
    // Eye, target and pivot move together, so the direction of view stays the same.
    camera.eye.x = camera.target.x = camera.pivot.x = x;
    return camera;
}

/// Sequences A, B, ... of so many still shots a, b, ..., each a second long and an eighth further right, without fades.
inline Story* MakeStory(const std::vector<int>& shotCounts)
{
    auto* story = new Story;
    // Counts through all sequences, so letters and positions go on from one sequence to the next.
    int made = 0;
    for (const int count : shotCounts) {
        auto* sequence = new Sequence;
        // AddSequence returns the index of the new sequence, which picks its letter.
        sequence->SetName({static_cast<wchar_t>(L'A' + story->AddSequence(sequence))});
        for (int i = 0; i < count; ++i, ++made) {
            auto* shot = new ShotSpecification(CameraAt((made + 1) / 8.0));
            shot->SetName({static_cast<wchar_t>(L'a' + made)});
            shot->SetDuration(1);
            shot->SetTransitionType(ShotSpecification::TRANSITION_TYPE_CUT);
            sequence->AddShot(shot);
        }
    }
    return story;
}

/// As "A(a b) B(c)".
inline std::wstring Outline(const Story& story)
{
    std::wstring text;
    for (const Sequence* sequence : story) {
        text += (text.empty() ? L"" : L" ") + sequence->GetName() + L"(";
        for (const ShotSpecification* shot : *sequence) {
            text += (shot == sequence->GetFirstShot() ? L"" : L" ") + shot->GetName();
        }
        text += L")";
    }
    return text;
}

/// A visible strip with everything that a host can give it.
class StoryboardFixture : public testing::Test {
public:
    StoryboardFixture()
    {
        host.Connect(history);
        host.Connect(board);
        host.draw = [this] { board.Draw(); };
        editor.SetStoryboard(&board);
        board.SetShotEditor(&editor);
        board.SetRewindHistory(&history);
        board.SetUndoQueue(&queue);
        board.SetViewportSize(TestHost::width, TestHost::height);
        board.Create();
        board.SetVisible(true);
        // Drops the "shown" from the line above, so that tests start with no news.
        listener.Heard();
    }

    // Pixels at scale 1, in rows that are not stacked.
    static constexpr Vector2 playButton{115, 258};
    static constexpr Vector2 stopButton{136, 258};
    static constexpr Vector2 loopButton{157, 258};
    static constexpr Vector2 closeButton{190, 258};
    static constexpr Vector2 toSequencePlay{47, 46};
    static constexpr Vector2 toSequenceTarget{47, -30};
    static constexpr Vector2 toShotPlay{20, 20};
    static constexpr Vector2 toShotTarget{20, -4};
    // The centre of a slide; slides are 134 pixels apart. The index after the last sequence gives
    // the blank slide that makes a new one.
    static constexpr Vector2 SequenceSlide(int index) { return Vector2(94 + 134 * index, 94); }
    // The row of shots begins below the sequence that is open, 70 pixels from one to the next.
    // ShotSlide(1) is (133, 197), and ShotSlide(0, 1) is (197, 197).
    static constexpr Vector2 ShotSlide(int index, int open = 0) { return Vector2(63 + 134 * open + 70 * index, 197); }

    // The board takes over the story. The member is a plain pointer for the tests and no longer
    // valid once the board lets the story go.
    void Load(const std::vector<int>& shotCounts) { board.SetStory(story = MakeStory(shotCounts)); }

    /// With the first sequence open.
    void LoadOpen(const std::vector<int>& shotCounts)
    {
        Load(shotCounts);
        Click(SequenceSlide(0));
        // Drops the action number of the click that opened the sequence.
        listener.Heard();
    }

    ShotSpecification* ShotOf(int sequence, int shot) const
    {
        // Goes through the board, so it finds the current order. Both indices must exist.
        return board.GetStory()->GetSequence(sequence)->GetShot(shot);
    }
    std::wstring Outline() const { return Testing::Outline(*board.GetStory()); }

    bool Move(const Vector2& to) { return board.OnMouseMove(int(to.x), int(to.y)); }
    bool Release(const Vector2& at) { return board.OnLeftMouseUp(int(at.x), int(at.y)); }

    bool Press(const Vector2& at)
    {
        // The board finds what lies under the pointer when the pointer moves, so a press needs a
        // move to its place first.
        Move(at);
        return board.OnLeftMouseDown(int(at.x), int(at.y));
    }

    void Click(const Vector2& at)
    {
        Press(at);
        Release(at);
    }

    void Drag(const Vector2& from, const Vector2& to)
    {
        Press(from);
        Move(to);
        Release(to);
    }

    void CtrlDrag(const Vector2& from, const Vector2& to)
    {
        board.OnKeyDown(ID_KEY_CTRL);
        Drag(from, to);
        board.OnKeyUp(ID_KEY_CTRL);
    }

    // Listed so that each object comes after those it is connected to: the board is gone before
    // the editor, queue and history that it points to, and the listener before the board.
    TestHost host;
    RewindHistory history;
    UndoQueue queue;
    TestEditor editor;
    Storyboard board;
    Listener listener{board};
    Story* story = nullptr;
};

} // namespace Orvanto::Testing
