#pragma once
// A point that can be marked (the lawn of the restaurant is made of these): a view model with one
// observable flag, "IsMarked", false at first.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"

namespace Core::Utils {

class Markable : public MVVM::AViewModel {
public:
    MVVM::ObservableData<bool> IsMarked{false};

    void Mark() { IsMarked.SetValue(true); }
    void Unmark() { IsMarked.SetValue(false); }

    void Properties(MVVM::PropertyVisitor& v) override {
        MVVM::AViewModel::Properties(v);
        v.Property("IsMarked", IsMarked);
    }
};

}  // namespace Core::Utils
