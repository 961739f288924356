#pragma once

// Values that fade and slide. Nothing ticks in the background: reading a value (`GetValue`, a conversion, a comparison)
// measures the time and advances it. `PeekValue` gives what a read would give and advances nothing. Neither allocates.
//
// Arithmetic applies to both ends of every change, so a shifted or scaled value keeps moving in step.

#include <Orvanto/camera/Box.h>
#include <Orvanto/camera/Timer.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvanto {

/// A number that moves from one value to another over a time.
///
///     speed.Start(4, 1, 0.5, ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP);
///     Walk(speed.GetValue());  // every frame
class ORVANTO_API ChangingInTimeValue {
public:
    enum InterpolationMethod : std::int32_t {
        INTERPOLATION_LINEAR_CLAMP = 0,
        INTERPOLATION_EASE_CLAMP = 1, ///< Starts and ends at rest.
    };

    ChangingInTimeValue() = default;
    ChangingInTimeValue(double value) : finalValue(value) {}

    /// A change that is yet to be started. Until then it reads as its final value.
    ChangingInTimeValue(double initialValue, double finalValue, double seconds, InterpolationMethod method)
        : finalValue(finalValue), initialValue(initialValue), totalTime(seconds), interpolationMethod(method)
    {}

    ChangingInTimeValue& operator=(double value);
    operator double() { return GetValue(); }

    /// The first read after the time has passed ends the change.
    double GetValue();
    double PeekValue() const { return ChangingInTimeValue(*this).GetValue(); }

    /// True until a read has ended the change, so a caller that redraws while this holds draws the final value.
    bool IsChangingInTime() const { return changing; }

    /// Stops, and makes `value` the final value.
    void SetValue(double value);

    /// Stops, and prepares a change for `Start`.
    void SetValue(double initialValue, double finalValue, double seconds, InterpolationMethod method);

    void Start(double initialValue, double finalValue, double seconds, InterpolationMethod method);

    /// From the beginning, also when the change is running.
    void Start();

    /// Jumps to the final value.
    void Stop() { changing = false; }

    ChangingInTimeValue operator+(double d) const { return ChangingInTimeValue(*this) += d; }
    ChangingInTimeValue operator-(double d) const { return ChangingInTimeValue(*this) -= d; }
    ChangingInTimeValue operator*(double d) const { return ChangingInTimeValue(*this) *= d; }
    ChangingInTimeValue operator/(double d) const { return ChangingInTimeValue(*this) /= d; }
    ChangingInTimeValue& operator+=(double d) { return SetEnds(initialValue + d, finalValue + d); }
    ChangingInTimeValue& operator-=(double d) { return SetEnds(initialValue - d, finalValue - d); }
    ChangingInTimeValue& operator*=(double d) { return SetEnds(initialValue * d, finalValue * d); }
    ChangingInTimeValue& operator/=(double d) { return SetEnds(initialValue / d, finalValue / d); }

    bool operator<(double d) { return GetValue() < d; }
    bool operator<=(double d) { return GetValue() <= d; }
    bool operator>(double d) { return GetValue() > d; }
    bool operator>=(double d) { return GetValue() >= d; }

private:
    ChangingInTimeValue& SetEnds(double from, double to);

    double finalValue = 0;
    double initialValue = 0;
    double totalTime = 0;
    bool changing = false;
    Timer timer;
    InterpolationMethod interpolationMethod = INTERPOLATION_LINEAR_CLAMP;
};

/// Changes that play one after another. An empty chain reads as 0.
///
///     opacity.Clear();
///     opacity.Add({1, 1, 2.0, ChangingInTimeValue::INTERPOLATION_LINEAR_CLAMP});  // stay
///     opacity.Add({1, 0, 0.5, ChangingInTimeValue::INTERPOLATION_EASE_CLAMP});    // fade
///     opacity.Start();
///
/// A read moves on from a stopped segment to the next, so a chain of several never rests before its last. `Clear` and
/// assignment keep the chain's memory: building it again allocates nothing.
class ORVANTO_API ChangingInTimeValueChain {
public:
    ChangingInTimeValueChain() = default;
    ChangingInTimeValueChain(double value) { SetValue(value); }

    // Declared so that a move copies, and leaves its source playing.
    ChangingInTimeValueChain(const ChangingInTimeValueChain&) = default;
    ChangingInTimeValueChain& operator=(const ChangingInTimeValueChain&) = default;

    ChangingInTimeValueChain& operator=(double value);
    operator double() { return GetValue(); }

    /// Stops the chain and appends the segment.
    void Add(ChangingInTimeValue segment);
    void Clear();
    int GetCount() const { return static_cast<int>(segments.size()); }

    double GetValue();
    double PeekValue() const;

    /// True from `Start` until a read has ended the last segment.
    bool IsChangingInTime() const;

    /// Stops, and makes `value` the final value of every segment. An empty chain gets one.
    void SetValue(double value);

    /// Plays from the first segment. The time runs from the next read, so a slow frame skips nothing. That read starts
    /// the chain even if it was stopped or refilled in between.
    void Start();

    /// Replaces the segments by this one change and starts it.
    void Start(double initialValue, double finalValue, double seconds, ChangingInTimeValue::InterpolationMethod method);

    /// Stops every segment and returns to the first.
    void Stop();

    ChangingInTimeValueChain operator+(double d) const;
    ChangingInTimeValueChain operator-(double d) const;
    ChangingInTimeValueChain operator*(double d) const;
    ChangingInTimeValueChain operator/(double d) const;
    ChangingInTimeValueChain& operator+=(double d);
    ChangingInTimeValueChain& operator-=(double d);
    ChangingInTimeValueChain& operator*=(double d);
    ChangingInTimeValueChain& operator/=(double d);

    bool operator<(double d) { return GetValue() < d; }
    bool operator<=(double d) { return GetValue() <= d; }
    bool operator>(double d) { return GetValue() > d; }
    bool operator>=(double d) { return GetValue() >= d; }

private:
    using Arithmetic = ChangingInTimeValue& (ChangingInTimeValue::*)(double);

    ChangingInTimeValueChain& Apply(Arithmetic operation, double d);
    bool HasNextSegment() const { return currentIndex + 1 < segments.size(); }
    bool NextReadMovesOn() const;

    bool running = false;
    bool startPending = false;
    std::size_t currentIndex = 0;
    std::vector<ChangingInTimeValue> segments;
};

/// A point or a size whose coordinates change each on its own.
class ORVANTO_API ChangingInTimeVector2 {
public:
    ChangingInTimeValueChain x;
    ChangingInTimeValueChain y;

    ChangingInTimeVector2() = default;
    ChangingInTimeVector2(double both) : x(both), y(both) {}
    ChangingInTimeVector2(double x, double y) : x(x), y(y) {}
    ChangingInTimeVector2(const ChangingInTimeValueChain& both) : x(both), y(both) {}
    ChangingInTimeVector2(const ChangingInTimeValueChain& x, const ChangingInTimeValueChain& y) : x(x), y(y) {}

    operator Vector2() { return GetValue(); }
    Vector2 GetValue() { return {x.GetValue(), y.GetValue()}; }
    Vector2 PeekValue() const { return {x.PeekValue(), y.PeekValue()}; }
    bool IsChangingInTime() const { return x.IsChangingInTime() || y.IsChangingInTime(); }

    ChangingInTimeVector2 operator+(double d) const { return {x + d, y + d}; }
    ChangingInTimeVector2 operator-(double d) const { return {x - d, y - d}; }
    ChangingInTimeVector2 operator*(double d) const { return {x * d, y * d}; }
    ChangingInTimeVector2 operator/(double d) const { return {x / d, y / d}; }
    ChangingInTimeVector2& operator+=(double d);
    ChangingInTimeVector2& operator-=(double d);
    ChangingInTimeVector2& operator*=(double d);
    ChangingInTimeVector2& operator/=(double d);

    /// This vector's animation, shifted by what `other` reads now.
    ChangingInTimeVector2 operator+(ChangingInTimeVector2& other) const { return Shifted(other.GetValue()); }
    ChangingInTimeVector2 operator-(ChangingInTimeVector2& other) const { return Shifted(-other.GetValue()); }

    ChangingInTimeVector2 Shifted(const Vector2& offset) const { return {x + offset.x, y + offset.y}; }
};

/// A rectangle that slides and grows.
class ORVANTO_API ChangingInTimeBox2 {
public:
    ChangingInTimeVector2 center;
    ChangingInTimeVector2 halfSize;

    operator Box2() { return GetValue(); }
    Box2 GetValue();
    Box2 PeekValue() const;
    bool IsChangingInTime() const { return center.IsChangingInTime() || halfSize.IsChangingInTime(); }

    /// The corners, moving with the centre at the present size. They copy chains: in a frame, use `PeekValue`.
    ChangingInTimeVector2 Max() const { return center.Shifted(halfSize.PeekValue()); }
    ChangingInTimeVector2 Min() const { return center.Shifted(-halfSize.PeekValue()); }

    /// The minimum edges are inside, the maximum edges outside. Advances nothing.
    bool IsPointInside(const Vector2& point) const { return PeekValue().IsPointInside(point); }
};

} // namespace Orvanto
