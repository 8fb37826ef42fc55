/*
 * Layers replacement state lengths over another controller. A length query is answered by the
 * nearest controller in the chain that lists the state, while the state graph comes from the plain
 * controller at the chain's end. Validate resolves that graph first, because the overridden names
 * can only be checked against its states.
 */
#include "engine/Animation/AnimatorOverrideController.h"

#include <algorithm>

#include "engine/Animation/AnimatorController.h"
#include "engine/ContentError.h"
#include "engine/FieldVisitor.h"

namespace engine {

namespace {
// Overrides of overrides are followed this deep; a longer chain is taken for a loop.
constexpr int kMaxChain = 16;
}  // namespace

void AnimatorStateOverride::Fields(FieldVisitor& v) {
    v.Field("state", state);
    v.Field("length", length);
}

void AnimatorOverrideController::Fields(FieldVisitor& v) {
    v.Field("runtimeAnimatorController", runtimeAnimatorController);
    v.Field("overrides", overrides);
}

const AnimatorController* AnimatorOverrideController::graph() const {
    const RuntimeAnimatorController* at = runtimeAnimatorController.Get();
    // A loop of references runs out of depth and ends as nullptr, the same answer an empty
    // reference gives.
    for (int depth = 0; at && depth < kMaxChain; ++depth) {
        auto* over = dynamic_cast<const AnimatorOverrideController*>(at);
        if (!over) return at->graph();
        at = over->runtimeAnimatorController.Get();
    }
    return nullptr;
}

float AnimatorOverrideController::StateLength(std::string_view state, float graphLength) const {
    // If a state is listed twice, the first entry wins.
    const auto it = std::find_if(overrides.begin(), overrides.end(), [&](const auto& o) { return o.state == state; });
    if (it != overrides.end()) return it->length;
    const RuntimeAnimatorController* base = runtimeAnimatorController.Get();
    // A loop has no graph (see graph()), so nothing is ever asked of one.
    return base ? base->StateLength(state, graphLength) : graphLength;
}

void AnimatorOverrideController::Validate(const std::filesystem::path&) {
    const AnimatorController* g = graph();
    if (!g) throw ContentError("", "/fields/runtimeAnimatorController", "needs a controller to override (and no loop)");
    for (size_t i = 0; i < overrides.size(); ++i) {
        const std::string& name = overrides[i].state;
        // An override names a state without its layer, so a match in any layer is enough, and
        // StateLength applies it by name alone.
        const bool known = std::any_of(g->layers.begin(), g->layers.end(), [&](const auto& layer) {
            return std::any_of(layer.states.begin(), layer.states.end(), [&](const auto& s) { return s.name == name; });
        });
        if (!known)
            throw ContentError("", "/fields/overrides/" + std::to_string(i) + "/state", "no state '" + name + "' to override");
        // Zero is accepted; only lengths below it are refused.
        if (overrides[i].length < 0)
            throw ContentError("", "/fields/overrides/" + std::to_string(i) + "/length", "a length cannot be negative");
    }
}

}  // namespace engine
