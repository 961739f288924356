#include <Orvanto/camera/Shot.h>

namespace Orvanto {

bool Shot::Tick(double dt, double duration, double motionFraction)
{
    const bool running = TickEvenly(dt, duration);
    if (running) {
        progress = Math::EaseClamp(progress, 0, motionFraction);
    }
    return running;
}

bool Shot::TickEvenly(double dt, double duration)
{
    // Asked this way round, a duration that is not a number is over at once.
    const bool running = elapsedTime < duration;
    progress = running ? elapsedTime / duration : 1;
    elapsedTime += dt;
    return running;
}

bool Shot::Abandon(double duration)
{
    Tick(0, duration);
    return false;
}

} // namespace Orvanto
