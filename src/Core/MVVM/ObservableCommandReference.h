#pragma once
// An authored reference to a command: ObservableCommandReference<> for a command without a
// payload, ObservableCommandReference<T> for one with a payload of T. Resolution and caching
// as ObservableDataReference: by name on first read, a failure looked up again, the cache
// valid only while its view model lives.
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM {

template <class T = void>
class ObservableCommandReference {
public:
    engine::Ref<engine::Object> viewModel;
    std::string property;

    void Fields(engine::FieldVisitor& v) {
        v.Field("viewModel", viewModel);
        v.Field("property", property);
    }

    ObservableCommand<T>* Observable() {
        if (ObservableCommand<T>* cached = Cached()) return cached;
        _observable = nullptr;
        _owner.Reset();
        engine::Object* vm = viewModel.Get();
        if (!vm) return nullptr;
        _observable = ViewModelUtil::GetCommand<T>(vm, property);
        if (_observable) _owner = viewModel;
        return _observable;
    }

    ObservableCommand<T>* Cached() const { return _owner.IsAlive() ? _observable : nullptr; }

    bool IsValid() { return viewModel.IsAlive() && Observable() != nullptr; }

private:
    ObservableCommand<T>* _observable = nullptr;
    engine::Ref<engine::Object> _owner;
};

}  // namespace Core::MVVM
