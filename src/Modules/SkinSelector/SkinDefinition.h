#pragma once
// A skin the player character can wear, as data: its texts, picture, gameplay bonus, the slot
// setting it belongs to and its prices. Owning it is the level of `purchaseNode` (above 0),
// wearing it is its slot setting holding its guid.
//
// When enabled the skin follows its slot's stored value (IsSelected, and it becomes the slot's
// `Skin` when the value names it) and its purchase node (IsPurchased), and connects its advert
// count to "AdsWatched_" + guid. The shop (ModelSkinCard) sells skins through TryPurchase*.
//
// A purchase of any kind acts only while the skin is unowned, its node unlocked and that way
// allowed; the skin is worn only when the node then stands above 0. Select() of an unowned skin
// does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Progression/NodeLevelInfo.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

class SkinItemSetting;

class SkinDefinition final : public Core::Utils::ScriptableObjectWithGuid {
public:
    static constexpr const char* AdsKeyPrefix = "AdsWatched_";

    engine::LocalizedString title;
    engine::LocalizedString description;
    engine::LocalizedString unlockCondition;
    int32_t unlockArg = 0;
    engine::Ref<engine::Sprite> icon;
    float bonus = 1.0f;
    engine::Ref<SkinItemSetting> setting;
    engine::Ref<Modules::Progression::ProgressionNode> purchaseNode;
    bool allowSoft = true;
    Modules::Progression::NodeLevelInfo priceSoft;
    bool allowHard = true;
    Modules::Progression::NodeLevelInfo priceHard;
    bool allowRewarded = true;
    int32_t priceAds = 3;
    std::string rewardedPlacementId;

    Core::MVVM::ObservableData<int32_t> AdsCounter{0};
    Core::MVVM::ObservableData<bool> IsSelected{false};
    Core::MVVM::ObservableData<bool> IsPurchased{false};

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The purchase node's Unlocked; null without a node.
    Core::MVVM::ObservableData<bool>* IsUnlocked() const;

    // Not owned, node unlocked, and the soft (else the hard) price allowed and affordable.
    bool CanPurchase();
    // Pays the soft or hard price all or nothing, then raises the node and wears the skin.
    bool TryPurchaseSoft();
    bool TryPurchaseHard();
    // One advert watched: counts it; at priceAds the node rises as a rewarded step and the skin
    // is worn.
    bool OnAdvertWatched();
    // The rewarded service's callback for this skin's adverts.
    void OnAdvertReward(const std::string& impression) { (void)impression; (void)OnAdvertWatched(); }
    // Unowned, node unlocked and the given way allowed.
    bool PurchaseOpen(bool allowed) const;

    // Wears this skin (stored at once), taking any other skin of its slot off; nothing unless owned.
    void Select();
    // Leaves the slot without a skin.
    void Remove();

    void OnSettingValue(const std::string& value);
    void OnPurchaseLevel(const int32_t& level);

private:
    bool TryPurchasePrice(bool allowed, const Modules::Progression::NodeLevelInfo& price);
    void AfterPurchase();

    bool _adsConnected = false;
    // Reused for composing prices, so the badge's checks allocate nothing once warm.
    std::vector<Modules::Looting::LootEntry> _price;
};
