/*
 * Takes a skin from unowned to worn. A purchase by price or by adverts passes PurchaseOpen, raises
 * purchaseNode and ends in AfterPurchase, which wears the skin through Select. IsPurchased and
 * IsSelected are not written by the purchase code; they follow the node's level and the slot's
 * stored guid through listeners, which OnEnable adds and OnDisable removes.
 */
#include "Modules/SkinSelector/SkinDefinition.h"

#include "Core/MVVM/ObservableUtils.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(SkinDefinition, "SkinDefinition");

void SkinDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("title", title);
    v.Field("description", description);
    v.Field("unlockCondition", unlockCondition);
    v.Field("unlockArg", unlockArg);
    v.Field("icon", icon);
    v.Field("bonus", bonus);
    v.Field("setting", setting);
    v.Field("purchaseNode", purchaseNode);
    v.Field("allowSoft", allowSoft);
    v.Field("priceSoft", priceSoft);
    v.Field("allowHard", allowHard);
    v.Field("priceHard", priceHard);
    v.Field("allowRewarded", allowRewarded);
    v.Field("priceAds", priceAds);
    v.Field("rewardedPlacementId", rewardedPlacementId);
}

void SkinDefinition::OnEnable() {
    // The advert counter is connected once per object, as OnDisable does not undo it; the
    // listeners below are removed there and so are added on every enable.
    if (!_adsConnected) {
        Core::MVVM::ObservableUtils::ConnectPref(AdsCounter, AdsKeyPrefix + guid, 0);
        _adsConnected = true;
    }
    if (SkinItemSetting* slot = setting.Get()) slot->Observable.AddListener<&SkinDefinition::OnSettingValue>(this);
    if (auto* node = purchaseNode.Get()) node->Progress.AddListener<&SkinDefinition::OnPurchaseLevel>(this);
}

void SkinDefinition::OnDisable() {
    if (SkinItemSetting* slot = setting.Get()) slot->Observable.RemoveListener<&SkinDefinition::OnSettingValue>(this);
    if (auto* node = purchaseNode.Get()) node->Progress.RemoveListener<&SkinDefinition::OnPurchaseLevel>(this);
}

Core::MVVM::ObservableData<bool>* SkinDefinition::IsUnlocked() const {
    auto* node = purchaseNode.Get();
    return node ? &node->Unlocked : nullptr;
}

void SkinDefinition::OnSettingValue(const std::string& value) {
    const bool worn = value == guid;
    IsSelected.SetValue(worn);
    // Only the skin named by the value writes Skin. One that is taken off leaves it alone, as
    // clearing it could erase the new skin if this listener ran later.
    if (worn) setting->Skin.SetValue(engine::Ref<SkinDefinition>(this));
}

void SkinDefinition::OnPurchaseLevel(const int32_t& level) { IsPurchased.SetValue(level > 0); }

// Open at level 0 with the node unlocked; closed from level 1 on, so an owned skin can't be bought
// again.
bool SkinDefinition::PurchaseOpen(bool allowed) const {
    const auto* node = purchaseNode.Get();
    return allowed && node && node->Unlocked.Value() && node->Progress.Value() <= 0;
}

// Adverts play no part: a skin with both prices disallowed gives false even when allowRewarded is
// set.
bool SkinDefinition::CanPurchase() {
    if (!PurchaseOpen(true)) return false;
    auto inventory = Modules::Looting::ServiceInventory::Container.Resolve(true);
    if (!inventory) return false;
    if (allowSoft) {
        priceSoft.ComposePrice(_price);
        if (inventory->CanPay(_price)) return true;
    }
    if (allowHard) {
        priceHard.ComposePrice(_price);
        if (inventory->CanPay(_price)) return true;
    }
    return false;
}

bool SkinDefinition::TryPurchaseSoft() { return TryPurchasePrice(allowSoft, priceSoft); }
bool SkinDefinition::TryPurchaseHard() { return TryPurchasePrice(allowHard, priceHard); }

bool SkinDefinition::TryPurchasePrice(bool allowed, const Modules::Progression::NodeLevelInfo& price) {
    if (!PurchaseOpen(allowed)) return false;
    price.ComposePrice(_price);
    // Payment comes after the gate and before the upgrade, so a refused payment leaves the node
    // untouched.
    if (!Modules::Looting::ServiceInventory::Container.Resolve()->TryPay(_price)) return false;
    purchaseNode->Upgrade(false);
    AfterPurchase();
    return true;
}

bool SkinDefinition::OnAdvertWatched() {
    if (!PurchaseOpen(allowRewarded)) return false;
    // With priceAds 3, the first two adverts only raise the counter to 1 and 2; the third makes it
    // 3 and upgrades the node. Adverts watched while the purchase is closed are not counted.
    AdsCounter.SetValue(AdsCounter.Value() + 1);
    if (AdsCounter.Value() < priceAds) return false;
    purchaseNode->Upgrade(true);
    AfterPurchase();
    return true;
}

void SkinDefinition::AfterPurchase() {
    if (purchaseNode && purchaseNode->Progress.Value() > 0) Select();
}

void SkinDefinition::Select() {
    SkinItemSetting* slot = setting.Get();
    if (!slot) return;
    const auto* node = purchaseNode.Get();
    if (!node || node->Progress.Value() <= 0) return;
    slot->Observable.SetValue(guid);
    // Set directly too, so the slot has its skin even if this one is not listening to the setting.
    slot->Skin.SetValue(engine::Ref<SkinDefinition>(this));
}

void SkinDefinition::Remove() {
    SkinItemSetting* slot = setting.Get();
    if (!slot) return;
    slot->Observable.SetValue(std::string());
    // OnSettingValue never empties Skin, so it is done here; otherwise the slot would keep giving
    // the removed skin's bonus.
    slot->Skin.SetValue(engine::Ref<SkinDefinition>());
}
