#pragma once

#include <Orvanto/Export.h>

#include <cfloat>
#include <cmath>
#include <numbers>

namespace Orvanto {

/// The constants and scalar curves that the whole library shares.
class ORVANTO_API Math {
public:
    static constexpr double PI = std::numbers::pi;
    static constexpr double DEG_TO_RAD = PI / 180;
    static constexpr double RAD_TO_DEG = 180 / PI;

    /// The tolerance of every geometric test. Hosts often keep their cameras in floats, so it is the float epsilon.
    static constexpr double EPSILON_VALUE = FLT_EPSILON;
    static constexpr double MAX_VALUE = DBL_MAX;

    /// `min` wins where the bounds cross.
    static constexpr double Clamp(double value, double min, double max)
    {
        return value <= min ? min : value >= max ? max : value;
    }

    /// Where `value` lies between the bounds, from 0 to 1.
    static constexpr double LinearClamp(double value, double min, double max)
    {
        return value <= min ? 0 : value >= max ? 1 : (value - min) / (max - min);
    }

    /// As `LinearClamp`, along half a sine wave that starts and ends at rest.
    static double EaseClamp(double value, double min, double max)
    {
        return value <= min ? 0 : value >= max ? 1 : (std::sin((LinearClamp(value, min, max) - 0.5) * PI) + 1) / 2;
    }

    /// Exactly `a` at `t` = 0 and exactly `b` at `t` = 1.
    static constexpr double LinearInterp(double t, double a, double b) { return (1 - t) * a + t * b; }

    /// Both give `b` when either is not a number.
    static constexpr double Min(double a, double b) { return a < b ? a : b; }
    static constexpr double Max(double a, double b) { return a > b ? a : b; }

    /// The normal distribution's density.
    static double GaussianSample(double x, double mean, double sigma)
    {
        constexpr double sqrt2PI = std::numbers::sqrt2 / std::numbers::inv_sqrtpi;
        return GaussianSampleUnit(x, mean, sigma) / (sigma * sqrt2PI);
    }

    /// The same bell, scaled to be 1 at the mean.
    static double GaussianSampleUnit(double x, double mean, double sigma)
    {
        return std::exp(-(x - mean) * (x - mean) / (2 * sigma * sigma));
    }
};

} // namespace Orvanto
