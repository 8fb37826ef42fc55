#pragma once
// One card of the skin shop: the skin's texts, prices and state, and its five buttons. Soft and
// hard purchases pay all or nothing; an advert counts towards `priceAds`. The advert's reward is
// the skin asset's, so an advert that pays after the card is gone still counts.
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

class ModelSkinCard : public Core::MVVM::AViewModel {
public:
    engine::Ref<::SkinDefinition> SkinDefinition;
    Core::MVVM::ObservableData<std::string> Title{std::string()};
    Core::MVVM::ObservableData<std::string> Description{std::string()};
    Core::MVVM::ObservableData<std::string> LabelCostSoft{std::string()};
    Core::MVVM::ObservableData<std::string> LabelCostHard{std::string()};
    Core::MVVM::ObservableData<std::string> LabelCostAds{std::string()};
    Core::MVVM::ObservableData<std::string> LabelUnlockCondition{std::string()};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<bool> IsPurchased{false};
    Core::MVVM::ObservableData<bool> IsSelected{false};
    Core::MVVM::ObservableData<bool> IsUnlocked{false};
    Core::MVVM::ObservableData<bool> AllowSoft{false};
    Core::MVVM::ObservableData<bool> AllowHard{false};
    Core::MVVM::ObservableData<bool> AllowRewarded{false};
    Core::MVVM::ObservableCommand<> BtnPurchaseSoft;
    Core::MVVM::ObservableCommand<> BtnPurchaseHard;
    Core::MVVM::ObservableCommand<> BtnPurchaseAds;
    Core::MVVM::ObservableCommand<> BtnSelect;
    Core::MVVM::ObservableCommand<> BtnRemove;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(::SkinDefinition& skin);

    void OnPurchaseSoft();
    void OnPurchaseHard();
    void OnPurchaseAds();
    void OnSelect();
    void OnRemove();
    void OnSettingValue(const std::string& value);
    void OnPurchaseLevel(const int32_t& level);
    void OnUnlocked(const bool& unlocked);
    void OnAdsCounter(const int32_t& count);

private:
    void Unsubscribe();
};
