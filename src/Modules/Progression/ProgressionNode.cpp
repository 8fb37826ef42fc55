#include "Modules/Progression/ProgressionNode.h"

#include <algorithm>
#include <limits>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Modules/Progression/EventNodeUpgraded.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Progression::ProgressionNode, "ProgressionNode");

namespace Modules::Progression {

using Core::DependencyManagement::ZelLocator;
using Core::EZTween::EZ;

void ProgressionNode::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("parent", parent);
    v.Field("parentStep", parentStep);
    v.Field("initialStep", initialStep);
    v.Field("analyticsName", analyticsName);
}

void ProgressionNode::OnEnable() {
    if (!_connected) {
        Core::MVVM::ObservableUtils::ConnectPref<int32_t>(Progress, PrefKey(), -1);
        _connected = true;
    } else {
        Progress.SetValue(engine::Engine::Current().preferences().GetInt(PrefKey(), -1));
    }

    if (ProgressionNode* p = parent.Get()) {
        p->Progress.AddListener<&ProgressionNode::OnParentStep>(this);
        const engine::Ref<ProgressionNode> self(this);
        EZ::Spawn()->Call([self] {
            if (ProgressionNode* node = self.Get()) node->ValidateParent();
        });
    } else {
        Unlock();
    }
}

void ProgressionNode::OnDisable() {
    if (ProgressionNode* p = parent.Get()) p->Progress.RemoveListener<&ProgressionNode::OnParentStep>(this);
}

void ProgressionNode::OnParentStep(const int32_t&) {
    // The current level, not the notified one: a nested change may already have moved it on.
    ProgressionNode* p = parent.Get();
    if (!p || p->Progress.Value() < parentStep) return;
    p->Progress.RemoveListener<&ProgressionNode::OnParentStep>(this);
    Unlock();
}

void ProgressionNode::Unlock() {
    if (Unlocked.Value()) return;
    Unlocked.SetValue(true);
    if (Progress.Value() < initialStep) Progress.SetValue(initialStep);
    const engine::Ref<ProgressionNode> self(this);
    EZ::Spawn()->Call([self] {
        if (ProgressionNode* node = self.Get()) node->OnUnlocked.Emit();
    });
}

void ProgressionNode::ValidateParent() {
    // Raising a parent can leave it disagreeing with its own parent: walk up until the chain
    // agrees, so the result does not depend on which node's check ran first.
    // Each raise leaves that link agreeing, so the walk ends even on a looped chain.
    for (ProgressionNode* node = this;;) {
        if (node->Progress.Value() < node->initialStep) return;
        ProgressionNode* p = node->parent.Get();
        if (!p || p->Progress.Value() >= node->parentStep) return;
        // A direct write: stored, and the child's OnParentStep (when still listening) unlocks it.
        p->Progress.SetValue(node->parentStep);
        node = p;
    }
}

void ProgressionNode::Upgrade(bool rewarded) {
    if (!Unlocked.Value()) return;
    Progress.SetValue(Progress.Value() + 1);
    Report(rewarded);
}

void ProgressionNode::SetProgress(int32_t step, bool rewarded) {
    if (!Unlocked.Value() || Progress.Value() >= step) return;
    Progress.SetValue(step);
    Report(rewarded);
}

void ProgressionNode::AddProgress(int32_t amount, bool rewarded) {
    if (!Unlocked.Value()) return;
    // Counters of received money add up for ever: saturate rather than wrap around.
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    Progress.SetValue(static_cast<int32_t>(std::clamp(static_cast<int64_t>(Progress.Value()) + amount, lo, hi)));
    Report(rewarded);
}

void ProgressionNode::Report(bool rewarded) {
    if (auto analytics = ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
        analytics->Send(EventNodeUpgraded(analyticsName, Progress.Value(), rewarded));
    const engine::Ref<ProgressionNode> self(this);
    EZ::Spawn()->Call([self] {
        if (ProgressionNode* node = self.Get()) node->OnProgress.Emit();
    });
}

}  // namespace Modules::Progression
