/*
 * Runs a timer coroutine from OnEnter that raises the flag Done reports; the coroutine is tied to
 * the object's destruction token.
 */
#include "Modules/QuestQueue/QuestDelay.h"

#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestDelay, "QuestDelay");

namespace Modules::QuestQueue {

void QuestDelay::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("delaySeconds", delaySeconds);
}

void QuestDelay::OnEnter() {
    // Clears the result of an earlier opening before waiting again.
    IsDone = false;
    Wait().Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> QuestDelay::Wait() {
    co_await engine::Delay(delaySeconds, engine::TimeKind::Scaled);
    IsDone = true;
}

}  // namespace Modules::QuestQueue
