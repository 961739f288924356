#pragma once

#include <Orvanto/camera/Vector.h>

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Orvanto::Fuzzing {

/// Makes every choice of one step from that step's seed, so that the step means the same wherever it is moved.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) { generator.discard(2); }

    std::uint32_t Seed() { return static_cast<std::uint32_t>(generator()); }

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(Seed() % static_cast<unsigned>(high - low + 1)); }
    int Below(std::size_t count) { return Between(0, static_cast<int>(count) - 1); }
    bool OneIn(int count) { return Below(count) == 0; }
    bool Flip() { return OneIn(2); }

    template <typename Enumeration>
    Enumeration UpTo(Enumeration last)
    {
        return static_cast<Enumeration>(Between(0, last));
    }

    template <typename T>
    T Among(std::initializer_list<T> values)
    {
        return values.begin()[Below(values.size())];
    }

    /// From `-reach` to `reach`.
    double Within(double reach) { return reach * Between(-fineness, fineness) / fineness; }
    Vector2 Offset(double reach) { return {Within(reach), Within(reach)}; }
    Vector3 Point(double reach) { return {Within(reach), Within(reach), Within(reach)}; }

private:
    static constexpr int fineness = 1000;

    std::minstd_rand generator;
};

} // namespace Orvanto::Fuzzing
