#pragma once

#include <Orvanto/camera/CameraParameters.h>

#include <gmock/gmock.h>

#include <ostream>

namespace Orvanto {

void PrintTo(const Vector2& v, std::ostream* out);
void PrintTo(const Vector3& v, std::ostream* out);
void PrintTo(const CameraParameters& camera, std::ostream* out);

namespace Testing {

/// Within `tolerance` of `expected`, by distance.
testing::Matcher<const Vector2&> IsNear(const Vector2& expected, double tolerance = 1e-9);
testing::Matcher<const Vector3&> IsNear(const Vector3& expected, double tolerance = 1e-9);

/// Of any length, and pointing the way of `expected`.
testing::Matcher<const Vector3&> PointsAlong(const Vector3& expected, double tolerance = 1e-9);

/// Equal by `CameraCheckEqual`, and finite.
testing::Matcher<const CameraParameters&> IsSameView(const CameraParameters& expected);

} // namespace Testing
} // namespace Orvanto
