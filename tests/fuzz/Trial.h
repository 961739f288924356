#pragma once

#include "fuzz/Dice.h"
#include "support/FacadeHost.h"

#include <optional>
#include <span>

namespace Orvanto::Fuzzing {

class Trial;

/// Something that may happen to an application. It is chosen in proportion to its weight.
struct Action {
    const char* name;
    int weight;
    void (*perform)(Trial& app, Dice& dice);
};

/// Input and the passing of time, which come from the event loop.
std::span<const Action> UserActions();

/// The host's calls, which may also come from within a notification.
std::span<const Action> HostActions();

/// Hears all that the library tells a host, and passes it on to the trial, for as long as the result lives.
std::shared_ptr<void> Listen(Trial& app);

/// The life of one application under the fuzzer. Its host reports what breaks a promise on the way.
class Trial : public Testing::FacadeHost {
public:
    enum class News {
        Operation,
        History,
        Wheel,
        Cube,
        Bar,
        Storyboard,
        Editor,
        Controller,
        Menu, ///< Runs an event loop of its own, so user actions come from within it too.
    };

    Trial();

    /// Performs the action that the seed chooses.
    void Step(std::uint32_t seed);

    /// Lets go of all input, and checks that everything comes to rest as it was.
    void Rest();

    /// Destroys the manager, and checks that nothing is left.
    void Destroy();

    /// The host is told something, and answers with an action if a step has planned that.
    void Hear(News news, const char* what);

    /// Sends a pointer event with the pointer where it is.
    void Signal(bool (ViewManager::*event)(int, int));

    /// Paints if that was asked for, after a frame's time.
    void PaintIfAsked();

    /// Paints, and gives what was drawn.
    const Testing::DrawnFrame& Look();

    /// For the host's answers in menus.
    Dice menuDice{1};

    /// The user has changed it for good, which a sprint doesn't.
    bool walkSpeedChosen = false;

private:
    struct Answer {
        std::optional<News> to;
        int skipped;
        int repeats;
        std::uint32_t seed;
    };

    void PlanAnswer(Dice& dice);
    void Perform(std::span<const Action> actions, Dice& dice);
    void ReleaseAllInput();
    void ExpectSettingsBack();

    const ApplicationParameters settingsAtStart = Settings();
    std::optional<Answer> answer;
    int depth = 0;
    std::shared_ptr<void> listeners = Listen(*this);
};

} // namespace Orvanto::Fuzzing
