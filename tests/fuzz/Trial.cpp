/*
 * Plays random actions against one application and reports whatever does not hold afterwards. A
 * step seeds its own dice, may plan an answer, and performs one weighted action. Notifications
 * that the action causes come back through Hear, which may perform further actions inside them.
 * The nesting depth is shared by all of this: it limits the answers, indents the trace, and keeps
 * Rest and Destroy from judging a state in which an outer action is still under way.
 */
#include "fuzz/Trial.h"

#include "support/Violation.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace Orvanto::Fuzzing {
namespace {

/// An action, an answer to it and an answer to that.
constexpr int deepestNesting = 3;

/// Longer than any timer or lingering of the library's.
constexpr double longWait = 30;

void Trace(int depth, const char* what)
{
    static const bool wanted = std::getenv("ORVANTO_FUZZ_TRACE") != nullptr;
    if (wanted) {
        // The width pads an empty string, so depth 2 indents by 8 spaces.
        std::fprintf(stderr, "%*s%s\n", 4 * depth, "", what);
    }
}

void Require(bool holds, const char* violation)
{
    if (!holds) {
        Testing::ReportViolation(violation);
    }
}

int Pixel(double coordinate)
{
    // Converting a double beyond the range of int is undefined, and nudges can push the pointer
    // past it: INT_MAX + 150 has to become INT_MAX first.
    return static_cast<int>(Math::Clamp(coordinate, INT_MIN, INT_MAX));
}

} // namespace

Trial::Trial()
{
    renderer.recording = false;
    for (int key = ID_C3DKEY_TOP; key <= ID_C3DKEY_PAN_MODE; ++key) {
        controller.MapKey(key, static_cast<Cam3DControllerKeyID>(key));
    }
}

// All choices come from the seed, so the same seeds in the same order replay a trial. A newly
// planned answer replaces one that is still waiting.
void Trial::Step(std::uint32_t seed)
{
    Dice dice(seed);
    if (dice.OneIn(5)) {
        PlanAnswer(dice);
    }
    Perform(dice.OneIn(4) ? HostActions() : UserActions(), dice);
}

void Trial::Perform(std::span<const Action> actions, Dice& dice)
{
    int total = 0;
    for (const Action& action : actions) {
        total += action.weight;
    }
    int roll = dice.Below(total);
    // The roll walks down the weights until it falls below zero. With weights 24, 12 and 10, a
    // roll of 30 leaves 6 after the first and -6 after the second, which is chosen. As the roll is
    // less than the total, the search always finds an action.
    const Action& chosen =
        *std::ranges::find_if(actions, [&](const Action& action) { return (roll -= action.weight) < 0; });

    Trace(depth++, chosen.name);
    menuDice = Dice(dice.Seed());
    chosen.perform(*this, dice);
    --depth;
}

void Trial::PlanAnswer(Dice& dice)
{
    // Without a value in `to`, any news will do. The range of the draw relies on Menu being the
    // last enumerator.
    answer = {.to = dice.Flip() ? std::nullopt : std::optional(static_cast<News>(dice.Below(int(News::Menu) + 1))),
              .skipped = dice.Among({0, 0, 0, 1, 1, 2, 3, 5}),
              .repeats = dice.Among({0, 0, 1, 3}),
              .seed = dice.Seed()};
}

void Trial::Hear(News news, const char* what)
{
    // The count of skipped news comes last, so only news that fits, at a depth that allows an
    // answer, uses it up. With `skipped` at 2, the first two pass and the third is answered.
    if (!answer || answer->to.value_or(news) != news || depth >= deepestNesting || answer->skipped-- > 0) {
        return;
    }
    Dice dice(answer->seed++);
    // With `repeats` at 1 there are two answers: the first leaves 0, the second finds it and
    // clears the plan. That happens before the action runs, so its own news can't revive a spent
    // plan.
    if (answer->repeats-- == 0) {
        answer.reset();
    }
    Trace(depth, what);
    Perform(news == News::Menu && dice.Flip() ? UserActions() : HostActions(), dice);
}

void Trial::Signal(bool (ViewManager::*event)(int, int))
{
    (*manager.*event)(Pixel(pointer.x), Pixel(pointer.y));
}

void Trial::PaintIfAsked()
{
    // Time passes even if nothing is painted, and the frame then adds none of its own.
    clock.Advance(Testing::frameSeconds);
    if (engine.redrawWanted) {
        Frame(0);
    }
}

const Testing::DrawnFrame& Trial::Look()
{
    renderer.recording = true;
    Draw();
    renderer.recording = false;
    return renderer.drawn;
}

void Trial::ReleaseAllInput()
{
    if (manager->IsLeftMouseDown()) {
        Signal(&ViewManager::OnLeftMouseUp);
    }
    if (manager->IsMiddleMouseDown()) {
        Signal(&ViewManager::OnMiddleMouseUp);
    }
    if (manager->IsRightMouseDown()) {
        Signal(&ViewManager::OnRightMouseUp);
    }
    for (const KeyID key : {ID_KEY_SHIFT, ID_KEY_CTRL, ID_KEY_MOVE_FORWARD, ID_KEY_MOVE_BACKWARD, ID_KEY_MOVE_RIGHT,
                            ID_KEY_MOVE_LEFT, ID_KEY_WALK_FAST}) {
        manager->OnKeyUp(key);
    }
    Vector3 translation;
    Vector3 rotation;
    controller.On3DControllerInput(translation, rotation);
}

void Trial::Rest()
{
    if (depth > 1) {
        return; // What has opened the menu is not over.
    }
    // Forgotten before the input is released, or the notifications of the release could start
    // something new.
    answer.reset();
    ReleaseAllInput();
    storyboard.StopPlayback();

    // In long frames first, which spares most of them. None comes unless it was asked for.
    for (const double seconds : {0.25, 1.0, longWait, longWait, longWait}) {
        // The five waits add up to 91.25 seconds, and only those after which a redraw is wanted
        // cost a frame.
        clock.Advance(seconds);
        if (engine.redrawWanted) {
            Frame(0);
        }
    }
    Settle();
    Require(!engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS) && !engine.IsShotActive(),
            "something runs, but asks for no redraw");

    renderer.recording = true;
    ExpectAtRest();
    renderer.recording = false;
    ExpectSettingsBack();
    Require(!History().IsTimelineOpen(), "at rest, the filmstrip is open");
    Require(!cube.GetParameters().disabled && !(bar.GetToolbar() && bar.GetToolbar()->IsDisabled()),
            "at rest, a widget is still disabled for playback");
    Require(controller.GetEnabled() || !manager->GetCam3DController(), "at rest, the 3D mouse is still disabled");
}

void Trial::ExpectSettingsBack()
{
    using Parameters = ApplicationParameters;
    const auto areBack = [&](auto... settings) { return ((Settings().*settings == settingsAtStart.*settings) && ...); };
    Require(areBack(&Parameters::orbitMultiplier, &Parameters::preserveOrbitUpDirection,
                    &Parameters::alignOrbitUpDirection, &Parameters::doCustomOrbit, &Parameters::customOrbitAxis,
                    &Parameters::customOrbitFront, &Parameters::doSnapOrbit),
            "an orbit setting was not put back");
    Require(areBack(&Parameters::zoomBackDistance, &Parameters::zoomMinLimitMotion, &Parameters::zoomInSnapSize,
                    &Parameters::zoomOutSnapSize, &Parameters::zoomSenseReversed),
            "a zoom setting was not put back");
    Require(areBack(&Parameters::lookInvertVerticalAxis, &Parameters::flyPlanarMotion, &Parameters::cam3DControllerMode,
                    &Parameters::mouseNavigationActive),
            "a setting was not put back");
    // The factor has to be 1 again unless a speed key was used, as that change is meant to last.
    Require(walkSpeedChosen || wheel.GetParameters().walkSpeedFactor == 1, "a sprint goes on");
}

void Trial::Destroy()
{
    // An answer may well start something new.
    const bool answered = answer.has_value() || depth > 1;
    // Whether an answer was pending is read before this call, because its notifications may use
    // the answer up.
    manager->Destroy();
    if (answered) {
        return;
    }
    Require(renderer.HoldsNothing(), "an image or an icon outlives Destroy");
    Require(!renderer.choosingSurface, "the choice of a surface outlives Destroy");
    Require(!Platform::RunDueTimers(), "a timer outlives Destroy");
    Require(!engine.IsOperationActive(OPERATION_TYPE_ALL_OPERATIONS), "an operation outlives Destroy");
    Require(!engine.GetActiveShotObserver(), "a shot's observer outlives Destroy");
    ExpectSettingsBack();
}

} // namespace Orvanto::Fuzzing
