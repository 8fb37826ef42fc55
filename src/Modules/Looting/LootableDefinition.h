#pragma once
// A currency (or any other kind of loot) as a designer asset. Its guid names it in stored
// balances: account identifier + guid.
//
// Enabling the asset connects its wallet balance ("__inventory_" + guid), so a booted game has
// its wallet stored before any scene asks for it; the definition keeps that balance alive for
// as long as it is enabled, and every wallet account of the run shares it (see LootAccount).
//
// `prefab` and `particle` are templates (the world coin and the interface coin that flies to
// the balance label); `icon` names the currency's sprite; `iconLabel` is the sprite's name in
// the text renderer's sprite set, used by RichTextIcon.
#include <memory>
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::Looting {

class LootableDefinition : public Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<engine::GameObject> prefab;
    std::string icon;
    std::string iconLabel;
    engine::Ref<engine::GameObject> particle;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // "<sprite name=" + iconLabel + ">", appended to amounts in labels.
    std::string RichTextIcon() const { return "<sprite name=" + iconLabel + ">"; }

private:
    std::shared_ptr<Core::MVVM::ObservableData<int32_t>> _walletBalance;
};

}  // namespace Modules::Looting
