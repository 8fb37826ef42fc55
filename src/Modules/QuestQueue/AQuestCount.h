#pragma once
// A step completed by a count reaching its target: shows "{0}/{1}" and the share done, and bounces
// each time the share changes while visible. A target of 0 reads a share of 0.
#include <cstdint>
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

class AQuestCount : public AQuest {
public:
    Core::MVVM::ObservableData<std::string> ProgressLabel{std::string()};
    Core::MVVM::ObservableData<float> Progress{0.0f};
    Core::MVVM::ObservableCommand<> ProgressBounce;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    bool Done() override;
    virtual int32_t Current() = 0;
    virtual int32_t Target() = 0;

protected:
    AQuestCount() = default;

private:
    // The label is composed only when a value changes, into its kept storage.
    int64_t _labelCurrent = INT64_MIN;
    int64_t _labelTarget = INT64_MIN;
};

}  // namespace Modules::QuestQueue
