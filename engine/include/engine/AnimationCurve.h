#pragma once
// A designer's curve: keys with value and in/out slopes, cubic Hermite between neighbouring keys.
// Outside the key range the curve holds the first or last value. No keys evaluate to 0, one key to
// its value. An infinite tangent on either side of a segment makes it a step that holds the left
// key's value until the right key. Keys are kept sorted by time; evaluation does not allocate.
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per unit of time
    float outTangent = 0;  // slope leaving the key

    Keyframe() = default;
    Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A flat curve over [timeStart, timeEnd].
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line between the two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Zero slope at both ends: starts and ends smoothly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; a key at the same time as an existing
    // one is refused (-1).
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);  // throws std::out_of_range for a bad index
    void SetKeys(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<std::size_t>(index)); }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
