/*
 * Scalar, vector and rotation helpers for game code: clamping, interpolation, angles in degrees,
 * damped motion, rounding and quaternions. The functions keep no state; SmoothDamp's velocity
 * lives with the caller and must be passed back on the next call. The angle functions build on
 * Repeat through DeltaAngle, and the quaternion steps build on Angle and SlerpUnclamped.
 */
#include "engine/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/quaternion.hpp>

#include "DecimalDigits.h"

namespace engine {

namespace {
constexpr float kQuatDotEpsilon = 1e-6f;

// Degrees into [0, 360), also after the conversion to float.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 comes out as -90 and becomes 270 here.
    if (wrapped < 0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-10 becomes just under 360 as a double but rounds to 360 as
    // a float, which the range excludes.
    if (result >= 360.0f) result = 0.0f;
    return result;
}

double RoundDecimal(double value, int digits, detail::DecimalRounding rounding) {
    // Infinity and NaN have no decimal digits to round.
    if (!std::isfinite(value)) return value;
    // Works on decimal digits instead of scaling by a power of ten, which would add its own
    // rounding error before a tie is judged.
    detail::DecimalDigits d;
    d.SetExact(value);
    d.RoundToFraction(digits, rounding);
    return d.ToDouble();
}
}  // namespace

// NaN fails both comparisons and comes back unchanged.
float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Equal ends would divide by zero and give 0 instead. From 10 to 20, the value 15 gives 0.5.
float Mathf::InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

float Mathf::Repeat(float t, float length) {
    // The floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding just outside the range, so the result can equal length. A length of
    // zero gives NaN.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One period is up and down again, hence twice the length: t = 3 with length 2 stays 3 and
    // gives 2 - |3 - 2| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // A negative maxDelta fails the test above and moves away from the target.
    return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the shorter way round, in the range above -180 up to 180: from 10 to 350, Repeat gives
    // 340 and the result is -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Moves along the short way without wrapping the result: from 358 towards 10 with a step of 5,
    // delta is 12 and the result is 363.
    return MoveTowards(current, current + delta, maxDelta);
}

// The critically damped spring with the usual polynomial stand-in for exp(-omega * dt); the
// approach is clamped by maxSpeed and never overshoots the target.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negation so that NaN returns here as well; the velocity is left alone.
    if (!(deltaTime > 0)) return current;
    // Keeps the division for omega finite when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // With smoothTime 0.5 and deltaTime 0.25, omega is 4 and x is 1, so decay is 1 / 2.715 =
    // 0.368, close to exp(-1).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring works towards a target no further than maxChange away, which limits the speed;
    // the real target is kept for the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides are true when a rising value passes the target, and both false when a falling one
    // reaches or passes it. Either way it snaps to the target and drops the velocity, which would
    // carry it on next time.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 originalTarget = target;
    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = glm::dot(change, change);
    // Scales the whole vector, so the speed limit does not bend the direction as a clamp per axis
    // would.
    if (sqrLength > maxChange * maxChange) change *= maxChange / std::sqrt(sqrLength);
    target = current - change;
    const glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // A positive dot product means the output lies beyond the target as seen from the start, the
    // vector form of the scalar test above.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = glm::vec3(0);
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // Near zero the relative tolerance shrinks to nothing, and the strict comparison would then
    // find 0 different from 0; this floor prevents that. For values near 1000 the tolerance is
    // about 0.001.
    const float floor = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), floor);
}

// Zero counts as positive, so the result is not 0 for zero input.
float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

int Mathf::FloorToInt(float value) { return SaturatingToInt(std::floor(value)); }
int Mathf::CeilToInt(float value) { return SaturatingToInt(std::ceil(value)); }

int Mathf::SaturatingToInt(double value) {
    // A float-to-int conversion out of range is undefined: clamp first.
    constexpr double lo = std::numeric_limits<int>::min();
    // Both limits are exact as doubles; as a float the upper one would round up beyond the int
    // range.
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

double Mathf::RoundHalfToEven(double value) {
    const double rounded = std::round(value);
    // An exact half is rounded at half scale: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

double Mathf::RoundHalfAwayFromZero(double value) { return std::round(value); }

double Mathf::RoundHalfToEven(double value, int digits) {
    return RoundDecimal(value, digits, detail::DecimalRounding::HalfToEven);
}

double Mathf::RoundHalfAwayFromZero(double value, int digits) {
    return RoundDecimal(value, digits, detail::DecimalRounding::HalfAwayFromZero);
}

glm::vec2 Mathf::Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Mathf::Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec4 Mathf::Lerp(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Mathf::LerpUnclamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

glm::vec3 Mathf::MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
    const glm::vec3 delta = target - current;
    const float sqrDistance = glm::dot(delta, delta);
    // The zero test guards the division below. A negative step skips the arrival test, so it moves
    // away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Mathf::Angle(glm::vec3 from, glm::vec3 to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // A zero or tiny vector has no usable direction, so the angle is 0 rather than a division by
    // almost zero.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Rad2Deg;
}

float Mathf::SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // For parallel or opposite vectors the cross product is zero and Sign gives 1, so the angle is
    // not negative.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::quat Mathf::Euler(glm::vec3 degrees) {
    const glm::vec3 r = degrees * Deg2Rad;
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applied to a vector, the product turns about z first, then x, then y. EulerAngles undoes
    // this same order, so the two must change together.
    return qy * qx * qz;
}

glm::vec3 Mathf::EulerAngles(glm::quat q) {
    // R = Ry * Rx * Rz gives R12 = -sin x, (R02, R22) ~ (sin y, cos y), (R10, R11) ~ (sin z, cos z),
    // each pair scaled by cos x. GLM matrices are indexed [column][row].
    const glm::dquat dq(q.w, q.x, q.y, q.z);
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(dq));
    const double sinX = -m[2][1];
    // A length is not negative, so x lies between -90 and 90 before wrapping; a pitch of -30 is
    // returned as 330.
    const double cosX = std::hypot(m[0][1], m[1][1]);
    const double x = std::atan2(sinX, cosX);
    double y = 0;
    double z = 0;
    // Near a pitch of 90 degrees both pairs shrink to almost zero and their angles would be noise.
    if (cosX > 1e-6) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only y - z (pitch +90) or y + z (pitch -90) is defined; put it all in y.
        y = std::atan2(sinX > 0 ? m[1][0] : -m[1][0], m[0][0]);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(x * toDegrees), WrapDegrees(y * toDegrees), WrapDegrees(z * toDegrees)};
}

glm::quat Mathf::AngleAxis(float degrees, glm::vec3 axis) {
    const float length = glm::length(axis);
    // Identity for a zero axis, which cannot be normalised; angleAxis needs a unit axis.
    if (length == 0.0f) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * Deg2Rad, axis / length);
}

glm::quat Mathf::LookRotation(glm::vec3 forward, glm::vec3 up) {
    const float forwardLength = glm::length(forward);
    // The negated test sends NaN here too, not just a zero vector.
    if (!(forwardLength > 1e-12f)) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / forwardLength;
    glm::vec3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    // With up along forward the cross product vanishes and fixes no sideways direction, so this
    // takes the shortest turn from +z to forward.
    if (!(rightLength > 1e-6f)) return glm::rotation(glm::vec3(0, 0, 1), f);
    right /= rightLength;
    const glm::vec3 u = glm::cross(f, right);
    // The columns are where the x, y and z axes end up, so +z is turned onto the forward
    // direction.
    return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

glm::quat Mathf::Slerp(glm::quat a, glm::quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::quat Mathf::SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat Mathf::RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees between them and a step of 30, t is 1/3; the minimum stops it at the goal. A
    // negative step gives a negative t and turns away.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Mathf::Angle(glm::quat a, glm::quat b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which RotateTowards uses to finish
    // on the goal.
    return dot > 1.0f - kQuatDotEpsilon ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

}  // namespace engine
