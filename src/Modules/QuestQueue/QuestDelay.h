#pragma once
// Completed once `delaySeconds` of scaled time have passed since the step opened; the wait
// starts again whenever the step opens in a new scene.
#include "Modules/QuestQueue/AQuest.h"
#include "engine/Task.h"

namespace Modules::QuestQueue {

class QuestDelay : public AQuest {
public:
    // Seconds of scaled time [>= 0].
    float delaySeconds = 0;
    bool IsDone = false;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override { return IsDone; }
    void OnEnter() override;

private:
    engine::Task<> Wait();
};

}  // namespace Modules::QuestQueue
