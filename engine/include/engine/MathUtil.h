#pragma once
// Math helpers in the conventions the game was authored in: Y up, +Z forward, +X right, angles in
// degrees, rotations as glm::quat. Euler angles apply Z, then X, then Y (q = qY * qX * qZ), so
// yaw 90 turns +Z into +X and pitch 90 turns +Z into -Y.
// Interpolating helpers named without "Unclamped" clamp t to [0, 1]. Helpers that advance over time
// (SmoothDamp) take the frame's delta explicitly; pass Time::deltaTime().
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // ---- scalars ------------------------------------------------------------------------
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    static float MoveTowards(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped approach of target, reaching it in about smoothTime; `currentVelocity`
    // carries the state between calls. A deltaTime <= 0 leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // True when the values differ by less than a relative 1e-6 (or a tiny absolute floor).
    static bool Approximately(float a, float b);
    static float Sign(float value);  // 1 for zero and positive values, -1 for negative ones

    // Rounding. The authoring engine's Round is half to even (2.5 -> 2, 3.5 -> 4).
    static float Round(float value) { return static_cast<float>(RoundHalfToEven(value)); }
    // The *ToInt conversions saturate at the int limits and give 0 for NaN.
    static int RoundToInt(float value) { return SaturatingToInt(RoundHalfToEven(value)); }
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Truncates toward zero; out of range gives the nearest int limit, NaN gives 0.
    static int SaturatingToInt(double value);
    static double RoundHalfToEven(double value);
    static double RoundHalfAwayFromZero(double value);
    // Rounded to `digits` decimal places, decided on the exact binary value (as the text formatter
    // does): RoundHalfAwayFromZero(0.125, 2) == 0.13 but RoundHalfAwayFromZero(2.675, 2) == 2.67.
    static double RoundHalfToEven(double value, int digits);
    static double RoundHalfAwayFromZero(double value, int digits);

    // ---- vectors ------------------------------------------------------------------------
    static glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
    static glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
    static glm::vec4 Lerp(glm::vec4 a, glm::vec4 b, float t);
    static glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t);
    static glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                                float maxSpeed, float deltaTime);
    // Unsigned angle between two directions, degrees in [0, 180]; 0 when either is zero.
    static float Angle(glm::vec3 from, glm::vec3 to);
    // Angle with the sign of the rotation about `axis` that turns from into to.
    static float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

    // ---- rotations ----------------------------------------------------------------------
    static glm::quat Euler(glm::vec3 degrees);
    static glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
    // Euler angles of q in degrees, each in [0, 360); Euler(EulerAngles(q)) reproduces q.
    // At pitch +-90 the roll is folded into the yaw (z = 0).
    static glm::vec3 EulerAngles(glm::quat q);
    static glm::quat AngleAxis(float degrees, glm::vec3 axis);
    // Turns +Z onto forward and +Y towards up. A zero forward gives identity; an up parallel to
    // forward gives the shortest turn from +Z onto forward.
    static glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
    static glm::quat Slerp(glm::quat a, glm::quat b, float t);
    static glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
    // From `from` towards `to` by at most maxDegreesDelta.
    static glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);
    // Angle between two rotations in degrees, [0, 180].
    static float Angle(glm::quat a, glm::quat b);
};

}  // namespace engine
