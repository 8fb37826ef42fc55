/*
 * Holds completion back until a delay started by OnEnter has passed, then compares the referenced
 * bool with `invert` at each Done call.
 */
#include "Modules/QuestQueue/QuestModelBool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestModelBool, "QuestModelBool");

namespace Modules::QuestQueue {

void QuestModelBool::Fields(engine::FieldVisitor& v) {
    AQuestModelData::Fields(v);
    v.Field("delay", delay);
    v.Field("invert", invert);
}

void QuestModelBool::OnEnter() {
    _ready = false;
    Wait().Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> QuestModelBool::Wait() {
    co_await engine::Delay(delay, engine::TimeKind::Scaled);
    _ready = true;
}

bool QuestModelBool::Done() {
    // Checked before the reference, so an unresolved one is not reported during the delay.
    if (!_ready) return false;
    const auto* value = observable.Observable();
    if (!value) {
        if (!_warned) engine::Log::Warning("QuestModelBool on " + gameObject().name() + ": its observable does not resolve, the step never completes", this);
        _warned = true;
        return false;
    }
    // With `invert` false the step needs true; with `invert` true it needs false.
    return value->Value() != invert;
}

}  // namespace Modules::QuestQueue
