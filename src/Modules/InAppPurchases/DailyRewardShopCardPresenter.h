#pragma once
// Runs a daily-reward card: a click while ready (and, for a finite card, with adverts left) shows
// a rewarded advert; its reward performs the action (the handler rests it, the grant pays) and
// spends one advert; the rest is cut short again while adverts are left (always for an infinite
// card), and the count refills once spent, so a finite card grants `_rvCount` rewards in a row
// and then rests with a full counter.
//
// Choice: the advert pays once per click, and only while this card lives (the callback belongs
// to the presenter; a rebuilt shop drops it).
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/DailyRewardShopCardModel.h"
#include "Modules/InAppPurchases/DailyRewardShopCardView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class DailyRewardShopCardPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<DailyRewardShopCardModel> _model;
    engine::Ref<DailyRewardShopCardView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClicked();
    void OnRewarded(const std::string& impressionId);

private:
    void OnInCooldown(const bool& inCooldown);
    void OnCooldownTick(const float& remaining);
    void OnRvCount(const int32_t& count);
    void RefreshTexts();

    engine::Ref<DailyRewardShopCardModel> _listenedModel;
    engine::Ref<RechargeableActions::RechargeableActionDefinition> _listenedAction;
    bool _initialized = false;
    // The advert asked for by the last click has not paid yet.
    bool _awaitingReward = false;
    std::string _text;
};

}  // namespace Modules::InAppPurchases
