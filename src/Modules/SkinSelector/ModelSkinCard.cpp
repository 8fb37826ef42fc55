/*
 * Fills a shop card from one skin and keeps it in step with that skin's state. Init copies the
 * texts, prices and permissions once, then relies on listeners: the setting slot drives
 * IsSelected, the purchase node drives IsPurchased and IsUnlocked, and the advert counter drives
 * its label. Button presses go the other way, to the skin itself, and the card changes when the
 * skin's values report back. Init must run before the buttons do anything, since without a skin
 * they return at once.
 */
#include "Modules/SkinSelector/ModelSkinCard.h"

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ModelSkinCard, "ModelSkinCard");

void ModelSkinCard::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Title", Title);
    v.Property("Description", Description);
    v.Property("LabelCostSoft", LabelCostSoft);
    v.Property("LabelCostHard", LabelCostHard);
    v.Property("LabelCostAds", LabelCostAds);
    v.Property("LabelUnlockCondition", LabelUnlockCondition);
    v.Property("Icon", Icon);
    v.Property("IsPurchased", IsPurchased);
    v.Property("IsSelected", IsSelected);
    v.Property("IsUnlocked", IsUnlocked);
    v.Property("AllowSoft", AllowSoft);
    v.Property("AllowHard", AllowHard);
    v.Property("AllowRewarded", AllowRewarded);
    v.Property("BtnPurchaseSoft", BtnPurchaseSoft);
    v.Property("BtnPurchaseHard", BtnPurchaseHard);
    v.Property("BtnPurchaseAds", BtnPurchaseAds);
    v.Property("BtnSelect", BtnSelect);
    v.Property("BtnRemove", BtnRemove);
}

void ModelSkinCard::Awake() {
    BtnPurchaseSoft.AddListener<&ModelSkinCard::OnPurchaseSoft>(this);
    BtnPurchaseHard.AddListener<&ModelSkinCard::OnPurchaseHard>(this);
    BtnPurchaseAds.AddListener<&ModelSkinCard::OnPurchaseAds>(this);
    BtnSelect.AddListener<&ModelSkinCard::OnSelect>(this);
    BtnRemove.AddListener<&ModelSkinCard::OnRemove>(this);
}

void ModelSkinCard::OnDestroy() { Unsubscribe(); }

// Mirrors the subscriptions made in Init and must be kept in step with them. Before the first
// Init, or once the skin is gone, there is nothing to remove.
void ModelSkinCard::Unsubscribe() {
    ::SkinDefinition* skin = SkinDefinition.Get();
    if (!skin) return;
    if (auto* slot = skin->setting.Get()) slot->Observable.RemoveListener<&ModelSkinCard::OnSettingValue>(this);
    if (auto* node = skin->purchaseNode.Get()) {
        node->Progress.RemoveListener<&ModelSkinCard::OnPurchaseLevel>(this);
        node->Unlocked.RemoveListener<&ModelSkinCard::OnUnlocked>(this);
    }
    skin->AdsCounter.RemoveListener<&ModelSkinCard::OnAdsCounter>(this);
}

void ModelSkinCard::Init(::SkinDefinition& skin) {
    // The old skin's listeners go while SkinDefinition still points to it; after the assignment
    // they could no longer be found, and a reused card would follow two skins.
    Unsubscribe();
    // Set before any listener is added, because OnSettingValue and OnAdsCounter read it; a value
    // delivered on subscribing would otherwise be judged against the previous skin.
    SkinDefinition = &skin;
    if (auto* slot = skin.setting.Get()) slot->Observable.AddListener<&ModelSkinCard::OnSettingValue>(this);
    if (auto* node = skin.purchaseNode.Get()) {
        node->Progress.AddListener<&ModelSkinCard::OnPurchaseLevel>(this);
        node->Unlocked.AddListener<&ModelSkinCard::OnUnlocked>(this);
    }
    skin.AdsCounter.AddListener<&ModelSkinCard::OnAdsCounter>(this);
    Title.SetValue(skin.title.GetLocalizedString());
    Description.SetValue(skin.description.GetLocalizedString());
    Icon.SetValue(skin.icon);
    LabelCostSoft.SetValue(skin.priceSoft.BuildUpgradeLabel());
    LabelCostHard.SetValue(skin.priceHard.BuildUpgradeLabel());
    // An empty key means the skin has no condition text, so the label is blank and no lookup is
    // made.
    LabelUnlockCondition.SetValue(skin.unlockCondition.key.empty() ? std::string() : skin.unlockCondition.GetLocalizedString(skin.unlockArg));
    AllowSoft.SetValue(skin.allowSoft);
    AllowHard.SetValue(skin.allowHard);
    AllowRewarded.SetValue(skin.allowRewarded);
}

void ModelSkinCard::OnSettingValue(const std::string& value) {
    const ::SkinDefinition* skin = SkinDefinition.Get();
    // The slot stores the guid of the chosen skin, so when another skin is chosen the same change
    // turns this card off.
    IsSelected.SetValue(skin && value == skin->guid);
}

void ModelSkinCard::OnPurchaseLevel(const int32_t& level) { IsPurchased.SetValue(level > 0); }

void ModelSkinCard::OnUnlocked(const bool& unlocked) { IsUnlocked.SetValue(unlocked); }

void ModelSkinCard::OnAdsCounter(const int32_t& count) {
    const ::SkinDefinition* skin = SkinDefinition.Get();
    // A count of 2 with priceAds at 5 reads "2/5" followed by the advert icon; the second number
    // is 0 if the skin is gone.
    LabelCostAds.SetValue(std::to_string(count) + "/" + std::to_string(skin ? skin->priceAds : 0) + "<sprite name=\"ads\">");
}

void ModelSkinCard::OnPurchaseSoft() {
    // The result is dropped because a purchase that goes through shows on the card by way of the
    // node's Progress.
    if (auto* skin = SkinDefinition.Get()) (void)skin->TryPurchaseSoft();
}

void ModelSkinCard::OnPurchaseHard() {
    if (auto* skin = SkinDefinition.Get()) (void)skin->TryPurchaseHard();
}

void ModelSkinCard::OnPurchaseAds() {
    ::SkinDefinition* skin = SkinDefinition.Get();
    // Checked before the advert is shown, so the player does not watch one for a skin that is not
    // open to purchase this way.
    if (!skin || !skin->PurchaseOpen(skin->allowRewarded)) return;
    auto rewarded = Modules::Ads::Rewarded::ServiceRewarded::Container.Resolve();
    rewarded->Show(Modules::Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&::SkinDefinition::OnAdvertReward>(skin),
                   skin->rewardedPlacementId);
}

void ModelSkinCard::OnSelect() {
    if (auto* skin = SkinDefinition.Get()) skin->Select();
}

void ModelSkinCard::OnRemove() {
    if (auto* skin = SkinDefinition.Get()) skin->Remove();
}
