#pragma once
// An authored reference to an observable value: a view model and a property name, resolved by
// name (ViewModelUtil) on first read and cached. A failed lookup is not cached, so it is tried
// (and warned about) again at the next read. The cache lives only as long as the view model it
// came from: once that object is destroyed, Observable() answers none and nothing touches the
// observable any more.
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM {

template <class T>
class ObservableDataReference {
public:
    engine::Ref<engine::Object> viewModel;
    std::string property;

    void Fields(engine::FieldVisitor& v) {
        v.Field("viewModel", viewModel);
        v.Field("property", property);
    }

    ObservableData<T>* Observable() {
        if (ObservableData<T>* cached = Cached()) return cached;
        _observable = nullptr;
        _owner.Reset();
        engine::Object* vm = viewModel.Get();
        if (!vm) return nullptr;
        _observable = ViewModelUtil::GetData<T>(vm, property);
        if (_observable) _owner = viewModel;
        return _observable;
    }

    // The observable found earlier, while its view model lives; never looks up.
    ObservableData<T>* Cached() const { return _owner.IsAlive() ? _observable : nullptr; }

    bool IsValid() { return viewModel.IsAlive() && Observable() != nullptr; }

private:
    ObservableData<T>* _observable = nullptr;
    engine::Ref<engine::Object> _owner;
};

}  // namespace Core::MVVM
