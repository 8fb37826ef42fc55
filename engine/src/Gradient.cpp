/*
 * Evaluates a colour and an alpha for a given time from two separate key lists. SetKeys sorts each
 * list, and Evaluate samples them independently, so the lists may differ in length and times. The
 * sampling relies on that sorted order for its binary search.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
// Keys sorted by time; `fallback` when there are none.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // NaN fails every comparison, so the negated test sends it here and not into the search.
    if (!(time > keys.front().time)) return get(keys.front());  // also NaN
    if (time >= keys.back().time) return get(keys.back());
    // First key at or after `time`; it has a predecessor since time > the first key's time.
    const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                       [](const Key& key, float t) { return key.time < t; });
    // Fixed mode takes the later key: with keys at 0 and 1, time 0.3 gives the value at 1.
    if (mode == GradientMode::Fixed || next->time == time) return get(*next);
    const Key& previous = *(next - 1);
    // The divisor is above zero, as previous.time < time < next->time. Keys at 0.2 and 0.6 with
    // time 0.3 give t = 0.25.
    const float t = (time - previous.time) / (next->time - previous.time);
    return get(previous) + (get(*next) - get(previous)) * t;
}

template <class Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys that share a time keep the caller's order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

Gradient::Gradient()
    : _colorKeys{{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const glm::vec3 rgb = Sample(_colorKeys, time, _mode, glm::vec3(1.0f), [](const GradientColorKey& k) { return k.color; });
    const float alpha = Sample(_alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return Color(rgb, alpha);
}

}  // namespace engine
