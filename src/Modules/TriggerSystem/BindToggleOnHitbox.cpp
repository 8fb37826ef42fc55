/*
 * Turns the hit boxes' per-frame answers into writes on a view model's booleans, made only when an
 * answer differs from the last one stored for that name. Enabled bindings sit in a shared set that
 * the boxes walk.
 */
#include "Modules/TriggerSystem/BindToggleOnHitbox.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ViewModelUtil.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::TriggerSystem::BindToggleOnHitbox, "BindToggleOnHitbox");

namespace Modules::TriggerSystem {

Core::DependencyManagement::EntitySet<BindToggleOnHitbox>& BindToggleOnHitbox::Set() {
    return Core::DependencyManagement::ZelLocator::Set<BindToggleOnHitbox>();
}

void BindToggleOnHitbox::OnEnable() { Set().Add(this); }
void BindToggleOnHitbox::OnDisable() { Set().Remove(this); }

void BindToggleOnHitbox::Tick(bool contains, const std::string& propertyName) {
    auto it = status.find(propertyName);
    if (it == status.end()) it = status.emplace(propertyName, false).first;
    // Answers false, true, true, false lead to two writes: true at the second, false at the
    // fourth.
    if (it->second == contains) return;
    it->second = contains;
    if (Core::MVVM::ObservableData<bool>* data = GetObservable(propertyName)) data->SetValue(contains);
}

Core::MVVM::ObservableData<bool>* BindToggleOnHitbox::GetObservable(const std::string& propertyName) {
    if (auto it = observableCache.find(propertyName); it != observableCache.end()) return it->second;
    Core::MVVM::AViewModel* vm = VM();
    Core::MVVM::ObservableData<bool>* found = vm ? Core::MVVM::ViewModelUtil::GetData<bool>(vm, propertyName) : nullptr;
    // A null result is stored as well, so a missing property is searched for once per binding.
    observableCache.emplace(propertyName, found);
    return found;
}

}  // namespace Modules::TriggerSystem
