#pragma once
// A colour ramp over [0, 1]: colour keys and alpha keys evaluated separately. Blend interpolates
// linearly between neighbouring keys; Fixed holds each key's value over the span up to and including
// its time (so a key's colour shows to its left, as in the designer's editor). Outside the keys the
// first or last key holds. With no colour keys the colour is white; with no alpha keys alpha is 1.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    // White and opaque from 0 to 1.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    GradientMode mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace engine
