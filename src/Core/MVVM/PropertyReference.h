#pragma once
// The shared part of the authored observable references: a view model and a property name,
// resolved by name (ViewModelUtil) on first read and cached. A failed lookup is not cached, so
// it is tried (and warned about) again at the next read. The cache lives only as long as the
// view model it came from: once that object is destroyed, Observable() answers none and nothing
// touches the observable any more.
#include <string>
#include <string_view>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM {

template <class TObservable, TObservable* (*Find)(engine::Object*, std::string_view)>
class PropertyReference {
public:
    engine::Ref<engine::Object> viewModel;
    std::string property;

    void Fields(engine::FieldVisitor& v) {
        v.Field("viewModel", viewModel);
        v.Field("property", property);
    }

    TObservable* Observable() {
        if (TObservable* cached = Cached()) return cached;
        _observable = nullptr;
        _owner.Reset();
        engine::Object* vm = viewModel.Get();
        if (!vm) return nullptr;
        _observable = Find(vm, property);
        if (_observable) _owner = viewModel;
        return _observable;
    }

    // The observable found earlier, while its view model lives; never looks up.
    TObservable* Cached() const { return _owner.IsAlive() ? _observable : nullptr; }

    bool IsValid() { return viewModel.IsAlive() && Observable() != nullptr; }

private:
    TObservable* _observable = nullptr;
    engine::Ref<engine::Object> _owner;
};

}  // namespace Core::MVVM
