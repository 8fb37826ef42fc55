#pragma once
// AnimatorStateInfo: a layer's state as an Animator reports it. `normalizedTime` counts loops
// (1.5 is halfway through the second loop); `name` stays valid until the animator's controller
// changes.
#include <cstdint>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    std::string_view name;
    float normalizedTime = 0;
    float length = 0;  // seconds
    bool loop = false;
    float speed = 1;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

}  // namespace engine
