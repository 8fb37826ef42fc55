#pragma once
// Receives hit box results: a named boolean property of its view model follows whether this
// object stands in a ToggleHitbox of that name. Nothing is written until it first stands
// inside (the stored state starts false); the state survives while the binding is disabled.
#include <string>
#include <unordered_map>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Modules::TriggerSystem {

class BindToggleOnHitbox : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::EntitySet<BindToggleOnHitbox>& Set();

    std::unordered_map<std::string, Core::MVVM::ObservableData<bool>*> observableCache;
    std::unordered_map<std::string, bool> status;

    Core::MVVM::AViewModel* VM() { return ResolveParent<Core::MVVM::AViewModel>(); }

    void OnEnable() override;
    void OnDisable() override;

    void Tick(bool contains, const std::string& propertyName);
    // The model's boolean of that name; a miss is remembered too (warned once).
    Core::MVVM::ObservableData<bool>* GetObservable(const std::string& propertyName);
};

}  // namespace Modules::TriggerSystem
