#pragma once
// A step whose rule reads an observable of some view model, named in content.
#include "Core/MVVM/ObservableDataReference.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

template <class T>
class AQuestModelData : public AQuest {
public:
    Core::MVVM::ObservableDataReference<T> observable;

    void Fields(engine::FieldVisitor& v) override {
        AQuest::Fields(v);
        v.Field("observable", observable);
    }

protected:
    AQuestModelData() = default;
};

}  // namespace Modules::QuestQueue
