/*
 * Carries an assigned offer into the helper: a change of Data runs OnDataChanged, which publishes
 * the nickname and writes the capacity into the stack's table. The nickname canvas is detached in
 * OnAwake, moved along with the body in LateUpdate and destroyed with the helper.
 */
#include "Modules/HelperPlayer/HelperPlayerModel.h"

#include <algorithm>

#include "Modules/StackWorker/SWorkerIdle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::HelperPlayerModel, "HelperPlayerModel");

namespace Modules::HelperPlayer {

void HelperPlayerModel::Fields(engine::FieldVisitor& v) {
    VMStackWorker::Fields(v);
    v.Field("_nicknameCanvas", _nicknameCanvas);
}

void HelperPlayerModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMStackWorker::Properties(v);
    v.Property("Nickname", Nickname);
    v.Property("DespawnStarted", DespawnStarted);
    v.Property("DespawnCompleted", DespawnCompleted);
}

void HelperPlayerModel::OnAwake() {
    Data.AddListener<&HelperPlayerModel::OnDataChanged>(this);
    if (engine::GameObject* canvas = _nicknameCanvas.Get()) {
        // The offset is measured in world space and later added without rotation, so a turning
        // body does not swing the label around.
        _canvasOffset = canvas->transform().position() - Tf().position();
        canvas->transform().SetParent(nullptr, true);
    }
}

void HelperPlayerModel::OnDestroyOverride() {
    Data.RemoveListener<&HelperPlayerModel::OnDataChanged>(this);
    // Once detached, the canvas is no child of the helper and would outlive it without this call.
    if (engine::GameObject* canvas = _nicknameCanvas.Get()) engine::Engine::Current().Destroy(canvas);
}

// The label left the hierarchy so that it does not sway or turn with the body; it still stands
// over the helper's head.
void HelperPlayerModel::LateUpdate() {
    if (engine::GameObject* canvas = _nicknameCanvas.Get()) canvas->transform().SetPosition(Tf().position() + _canvasOffset);
}

void HelperPlayerModel::OnDataChanged(const HelperPlayerData& data) {
    // The nickname is set before the stack checks, so a helper without a stack or table still gets
    // its name.
    Nickname.SetValue(data.Nickname);
    Stacking::Core::VMStack* stack = Stack();
    if (!stack) return;
    auto& table = stack->channelCapacity;
    Progression::ProgressionNode* node = table.node.Get();
    if (!node || table.levels.empty()) {
        if (!_warnedTable) {
            _warnedTable = true;
            engine::Log::Warning("The helper's stack has no capacity table to write the offer into", this);
        }
        return;
    }
    const int last = static_cast<int>(table.levels.size()) - 1;
    // A level beyond the table selects its last entry: with 3 levels and progress 5 the index is
    // 2. The empty check above keeps the upper bound from falling below 0.
    const int index = std::clamp(node->Progress.Value(), 0, last);
    table.levels[static_cast<size_t>(index)] = data.Capacity;
}

void HelperPlayerModel::SetIdleState() { FSM.SetState(std::make_shared<StackWorker::SWorkerIdle>()); }

}  // namespace Modules::HelperPlayer
