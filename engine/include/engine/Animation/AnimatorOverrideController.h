#pragma once
// AnimatorOverrideController: runs another controller's graph (`runtimeAnimatorController`,
// itself possibly an override) with the lengths of the named states replaced.
#include <string>
#include <vector>

#include "engine/Animation/RuntimeAnimatorController.h"
#include "engine/Object.h"

namespace engine {

class FieldVisitor;

struct AnimatorStateOverride {
    std::string state;
    float length = 1;
    void Fields(FieldVisitor& v);
};

class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    std::vector<AnimatorStateOverride> overrides;

    const AnimatorController* graph() const override;
    float StateLength(std::string_view state, float graphLength) const override;

    void Fields(FieldVisitor& v) override;
    // The base must exist, must not lead back to this controller, and every override must name
    // a state of the graph.
    void Validate(const std::filesystem::path& contentDirectory) override;
};

}  // namespace engine
