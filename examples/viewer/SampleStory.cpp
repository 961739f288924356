/*
 * Builds a story of two sequences with three shots each from tables of camera positions.
 * MakeSampleStory lists the shots, and MakeSequence turns each row into a shot with common timing
 * and a white fade. The caller owns the finished story.
 */
#include "SampleStory.h"

#include "Engine.h"

using namespace Orvanto;

namespace Viewer {
namespace {

using enum ShotSpecification::ShotType;

struct SampleShot {
    const wchar_t* name;
    ShotSpecification::ShotType type;
    Vector3 eye;
    Vector3 target;
    double amount; ///< Degrees of a turn, metres of any other move.
};

// Returns a raw pointer because AddSequence takes one. The caller has to pass it on, as nothing
// here deletes it.
Sequence* MakeSequence(const wchar_t* name, std::initializer_list<SampleShot> samples)
{
    auto* sequence = new Sequence;
    sequence->SetName(name);
    for (const SampleShot& sample : samples) {
        auto* shot = new ShotSpecification(Engine::CameraAt(sample.eye, sample.target));
        shot->SetName(sample.name);
        shot->SetShotType(sample.type);
        shot->SetDuration(5);
        shot->SetTransitionDuration(0.6);
        shot->SetTransitionType(ShotSpecification::TRANSITION_TYPE_FADE_WHITE);
        // The type decides which setter receives the amount: "Around" turns by 60 degrees, "Ring"
        // moves in by 3 and "Pool" slides sideways by 4. A type not named here counts as a
        // sideways move, so a new kind of sample may need its own branch.
        if (sample.type == SHOT_TYPE_ORBIT || sample.type == SHOT_TYPE_LOOK) {
            shot->SetLeftRightAngle(sample.amount);
        } else if (sample.type == SHOT_TYPE_ZOOM_IN) {
            shot->SetInOutDistance(sample.amount);
        } else {
            shot->SetLeftRightDistance(sample.amount);
        }
        sequence->AddShot(shot);
    }
    return sequence;
}

} // namespace

std::unique_ptr<Story> MakeSampleStory()
{
    auto story = std::make_unique<Story>();
    story->AddSequence(MakeSequence(L"Garden", {{L"Around", SHOT_TYPE_ORBIT, {-19, -29, 15}, {0, 0, 1}, 60},
                                                {L"Pool", SHOT_TYPE_TRACK_A, {12, -11, 2}, {4, -2, 1.3}, 4},
                                                {L"Ring", SHOT_TYPE_ZOOM_IN, {-7, -13, 2}, {-5.4, -5.3, 1.5}, 3}}));
    story->AddSequence(MakeSequence(L"Rooms", {{L"Hall", SHOT_TYPE_ZOOM_IN, {-0.5, -4, 1.6}, {0.1, 3.1, 1.4}, 3},
                                               {L"Lounge", SHOT_TYPE_LOOK, {-3.6, -0.8, 1.6}, {-5.7, 4.5, 1}, 30},
                                               {L"Studio", SHOT_TYPE_ORBIT, {3, -4, 8}, {5.5, 3, 0.8}, 40}}));
    return story;
}

} // namespace Viewer
