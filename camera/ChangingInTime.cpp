/*
 * Animates numbers by the clock, singly or as a chain of segments that play one after another.
 * Nothing runs in the background: `GetValue` reads the timer, notices that a change is over and
 * moves a chain to its next segment, so a value has to be read regularly to progress. `PeekValue`
 * gives the same answer from a copy and leaves the state alone. Vectors and boxes pass each
 * operation on to their parts.
 */
#include <Orvanto/camera/ChangingInTime.h>

#include <cmath>

namespace Orvanto {

// One change

ChangingInTimeValue& ChangingInTimeValue::operator=(double value)
{
    SetValue(value);
    return *this;
}

// Once the time is up this returns `finalValue` itself, free of rounding. Before that the curve's
// result weighs the ends: 0.25 between 10 and 20 gives 12.5.
double ChangingInTimeValue::GetValue()
{
    if (changing) {
        timer.End();
        changing = timer.lastInterval <= totalTime;
    }
    if (!changing) {
        return finalValue;
    }
    const auto curve = interpolationMethod == INTERPOLATION_EASE_CLAMP ? Math::EaseClamp : Math::LinearClamp;
    return std::lerp(initialValue, finalValue, curve(timer.lastInterval, 0, totalTime));
}

// `initialValue` is left alone, since a value at rest reads only `finalValue`.
void ChangingInTimeValue::SetValue(double value)
{
    Stop();
    finalValue = value;
}

void ChangingInTimeValue::SetValue(double initialValue, double finalValue, double seconds, InterpolationMethod method)
{
    *this = {initialValue, finalValue, seconds, method};
}

void ChangingInTimeValue::Start(double initialValue, double finalValue, double seconds, InterpolationMethod method)
{
    // Has to come before `Start`, because it replaces the whole object.
    SetValue(initialValue, finalValue, seconds, method);
    Start();
}

void ChangingInTimeValue::Start()
{
    changing = true;
    timer.Start();
}

// Does not touch the timer, so a running change carries on from the same moment between the new
// ends, and its value may jump.
ChangingInTimeValue& ChangingInTimeValue::SetEnds(double from, double to)
{
    initialValue = from;
    finalValue = to;
    return *this;
}

// A chain of changes

ChangingInTimeValueChain& ChangingInTimeValueChain::operator=(double value)
{
    SetValue(value);
    return *this;
}

// Stopping also rewinds, so a chain that was running has to be started again after an addition.
void ChangingInTimeValueChain::Add(ChangingInTimeValue segment)
{
    Stop();
    segments.push_back(segment);
}

void ChangingInTimeValueChain::Clear()
{
    Stop();
    segments.clear();
}

// Needs at least one segment, which its callers check first.
bool ChangingInTimeValueChain::NextReadMovesOn() const
{
    return !startPending && !segments[currentIndex].IsChangingInTime() && HasNextSegment();
}

// A segment starts at the read that reaches it, and time overshot is not carried over. With 0 to 1
// in one second and then 1 to 3, a first read starts the chain, a read 1.5 seconds later returns
// 1, and only the one after that starts the second segment.
double ChangingInTimeValueChain::GetValue()
{
    if (segments.empty()) {
        return 0;
    }
    if (NextReadMovesOn()) {
        segments[++currentIndex].Start();
    } else if (startPending) {
        segments[currentIndex].Start();
    }
    startPending = false;
    // Taken before the segment's `GetValue`, which may end it. `running` thus stays true between
    // the end of one segment and the read that starts the next.
    running = segments[currentIndex].IsChangingInTime();
    return segments[currentIndex].GetValue();
}

double ChangingInTimeValueChain::PeekValue() const
{
    if (segments.empty()) {
        return 0;
    }
    const bool movesOn = NextReadMovesOn();
    // A copy, because both `Start` and `GetValue` change the segment.
    ChangingInTimeValue segment = segments[movesOn ? currentIndex + 1 : currentIndex];
    if (movesOn || startPending) {
        segment.Start();
    }
    return segment.GetValue();
}

// The second condition bridges the gap between two segments, when neither is changing but the next
// read will go on.
bool ChangingInTimeValueChain::IsChangingInTime() const
{
    return !segments.empty() && (segments[currentIndex].IsChangingInTime() || (running && HasNextSegment()));
}

void ChangingInTimeValueChain::SetValue(double value)
{
    Stop();
    // An empty chain gets a segment to hold the value, as it would otherwise read 0.
    if (segments.empty()) {
        segments.emplace_back();
    }
    for (ChangingInTimeValue& segment : segments) {
        segment.SetValue(value);
    }
}

void ChangingInTimeValueChain::Start()
{
    if (!segments.empty()) {
        Stop();
        // The first read starts the segment again, so that time counts from there. It is started
        // here too so that the chain already reports that it is changing.
        startPending = true;
        segments.front().Start();
    }
}

void ChangingInTimeValueChain::Start(double initialValue, double finalValue, double seconds,
                                     ChangingInTimeValue::InterpolationMethod method)
{
    Clear();
    Add({initialValue, finalValue, seconds, method});
    Start();
}

void ChangingInTimeValueChain::Stop()
{
    for (ChangingInTimeValue& segment : segments) {
        segment.Stop();
    }
    running = false;
    currentIndex = 0;
}

// Every segment gets the operation, those already played included.
ChangingInTimeValueChain& ChangingInTimeValueChain::Apply(Arithmetic operation, double d)
{
    for (ChangingInTimeValue& segment : segments) {
        (segment.*operation)(d);
    }
    return *this;
}

// The binary operators work on a copy, so this chain keeps its values and its progress.
ChangingInTimeValueChain ChangingInTimeValueChain::operator+(double d) const
{
    return ChangingInTimeValueChain(*this) += d;
}

ChangingInTimeValueChain ChangingInTimeValueChain::operator-(double d) const
{
    return ChangingInTimeValueChain(*this) -= d;
}

ChangingInTimeValueChain ChangingInTimeValueChain::operator*(double d) const
{
    return ChangingInTimeValueChain(*this) *= d;
}

ChangingInTimeValueChain ChangingInTimeValueChain::operator/(double d) const
{
    return ChangingInTimeValueChain(*this) /= d;
}

ChangingInTimeValueChain& ChangingInTimeValueChain::operator+=(double d)
{
    return Apply(&ChangingInTimeValue::operator+=, d);
}

ChangingInTimeValueChain& ChangingInTimeValueChain::operator-=(double d)
{
    return Apply(&ChangingInTimeValue::operator-=, d);
}

ChangingInTimeValueChain& ChangingInTimeValueChain::operator*=(double d)
{
    return Apply(&ChangingInTimeValue::operator*=, d);
}

ChangingInTimeValueChain& ChangingInTimeValueChain::operator/=(double d)
{
    return Apply(&ChangingInTimeValue::operator/=, d);
}

// Vectors and boxes

ChangingInTimeVector2& ChangingInTimeVector2::operator+=(double d)
{
    x += d;
    y += d;
    return *this;
}

ChangingInTimeVector2& ChangingInTimeVector2::operator-=(double d)
{
    x -= d;
    y -= d;
    return *this;
}

ChangingInTimeVector2& ChangingInTimeVector2::operator*=(double d)
{
    x *= d;
    y *= d;
    return *this;
}

ChangingInTimeVector2& ChangingInTimeVector2::operator/=(double d)
{
    x /= d;
    y /= d;
    return *this;
}

// The centre and the half size each run on their own clock, and this read moves both on.
Box2 ChangingInTimeBox2::GetValue()
{
    return {center.GetValue(), halfSize.GetValue()};
}

Box2 ChangingInTimeBox2::PeekValue() const
{
    return {center.PeekValue(), halfSize.PeekValue()};
}

} // namespace Orvanto
