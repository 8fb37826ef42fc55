#include "Modules/Looting/LootableDefinition.h"

#include "Modules/Looting/LootAccount.h"
#include "Modules/Looting/ServiceInventory.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::Looting::LootableDefinition, "LootableDefinition");

namespace Modules::Looting {

void LootableDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("prefab", prefab);
    v.Field("icon", icon);
    v.Field("iconLabel", iconLabel);
    v.Field("particle", particle);
}

void LootableDefinition::OnEnable() {
    _walletBalance = LootAccount::SharedBalance(std::string(ServiceInventory::Key), *this);
}

void LootableDefinition::OnDisable() { _walletBalance.reset(); }

}  // namespace Modules::Looting
