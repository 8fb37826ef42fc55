#pragma once
// A daily-reward card's looks: the ready and resting views, the reward, timer and adverts-left
// texts (each written only when it changes).
#include <cstdint>
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class DailyRewardShopCardView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::GameObject> _defaultView;
    engine::Ref<engine::GameObject> _cooldownView;
    engine::Ref<engine::Text> _rewardText;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _rvCountText;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateView(bool inCooldown);
    void UpdateRewardText(const std::string& text);
    void UpdateTimer(const std::string& text);
    void UpdateRvView(int32_t count);
};

}  // namespace Modules::InAppPurchases
