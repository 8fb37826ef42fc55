#pragma once
// Completed by a referenced bool differing from `invert`, once `delay` of scaled time has passed
// since the step opened. A reference that does not resolve never completes (warned once).
#include "Modules/QuestQueue/AQuestModelData.h"
#include "engine/Task.h"

namespace Modules::QuestQueue {

class QuestModelBool : public AQuestModelData<bool> {
public:
    // Seconds of scaled time [>= 0].
    float delay = 0.1f;
    bool invert = false;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override;
    void OnEnter() override;

private:
    engine::Task<> Wait();
    bool _ready = false;
    bool _warned = false;
};

}  // namespace Modules::QuestQueue
