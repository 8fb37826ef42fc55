#pragma once
// A slot for whatever template object the bound property names: each value destroys the
// instance made from the previous one and, when the value is a template, instantiates it as a
// child at the origin with no rotation and scale 1. No template leaves the slot empty.
#include "Core/MVVM/ABindingData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Prefab {

class BindPrefabInjector : public ABindingData<engine::Ref<engine::GameObject>> {
public:
    void OnValue(const engine::Ref<engine::GameObject>& value) override;

    engine::GameObject* Current() const { return _current.Get(); }

private:
    engine::Ref<engine::GameObject> _current;
};

}  // namespace Core::MVVM::Bindings::Prefab
