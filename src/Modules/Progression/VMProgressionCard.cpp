/*
 * Fills one upgrade card from its data and carries out its two ways to raise the node. Init writes
 * the texts and button visibility once; later clicks read the level and price again instead of
 * relying on what is displayed. A paid purchase runs in the card and ends by asking the layout to
 * rebuild, whereas an advert's reward goes through the layout, since the card may be gone by then.
 */
#include "Modules/Progression/VMProgressionCard.h"

#include <numeric>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/Ads/Rewarded/EventRewardedSuggested.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/VMProgressionLayout.h"
#include "engine/Format.h"
#include "engine/Listener.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::VMProgressionCard, "VMProgressionCard");

namespace Modules::Progression {

Looting::ServiceInventory& VMProgressionCard::Inventory() { return *Looting::ServiceInventory::Container.Resolve(); }

Ads::Rewarded::ServiceRewarded& VMProgressionCard::Rewarded() { return *Ads::Rewarded::ServiceRewarded::Container.Resolve(); }

Core::Analytics::ServiceZelAnalytics& VMProgressionCard::Analytics() {
    return *Core::DependencyManagement::ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>();
}

void VMProgressionCard::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Description", Description);
    v.Property("LevelLabel", LevelLabel);
    v.Property("LevelBar", LevelBar);
    v.Property("CostLabel", CostLabel);
    v.Property("BuyVisible", BuyVisible);
    v.Property("RwVisible", RwVisible);
    v.Property("Icon", Icon);
    v.Property("Title", Title);
    v.Property("BtnBuy", BtnBuy);
    v.Property("BtnRewarded", BtnRewarded);
    v.Property("CommandBuy", CommandBuy);
}

void VMProgressionCard::Awake() {
    BtnBuy.AddListener<&VMProgressionCard::OnBuy>(this);
    BtnRewarded.AddListener<&VMProgressionCard::OnRewarded>(this);
}

void VMProgressionCard::OnDestroy() {
    BtnBuy.RemoveListener<&VMProgressionCard::OnBuy>(this);
    BtnRewarded.RemoveListener<&VMProgressionCard::OnRewarded>(this);
}

VMProgressionLayout* VMProgressionCard::UILevelProgression() { return ResolveParent<VMProgressionLayout>(); }

// The level is the one at the time of the call: a node with analyticsName "oven" at level 2 gives
// "Upgrade_oven_2". Without a node the name is empty and the level 0, giving "Upgrade__0".
std::string VMProgressionCard::PlacementId() const {
    return engine::Format("Upgrade_{0}_{1}", _node ? _node->analyticsName : std::string(), Level());
}

void VMProgressionCard::Init(const DataProgressionCard& data) {
    // Stored first, because Steps() and NextUpgrade() read Data and Level() reads _node.
    Data = data;
    _node = data.node;
    Icon.SetValue(data.icon);
    Title.SetValue(data.title.IsEmpty() ? std::string() : data.title.GetLocalizedString());
    Description.SetValue(data.description.IsEmpty() ? std::string() : data.description.GetLocalizedString());

    const int32_t level = Level();
    const int32_t steps = Steps();
    LevelLabel.SetValue(engine::Format("{0} / {1}", level, steps));
    // With level 2 of 5 the bar is 0.4; a card without upgrades shows 0 rather than dividing by
    // zero.
    LevelBar.SetValue(steps != 0 ? static_cast<float>(level) / static_cast<float>(steps) : 0.0f);
    const NodeLevelInfo* next = level >= steps ? nullptr : NextUpgrade();
    if (!next) {
        CostLabel.SetValue(MaxLabel);
        BuyVisible.SetValue(false);
        RwVisible.SetValue(false);
        return;
    }
    CostLabel.SetValue(next->BuildUpgradeLabel());
    BuyVisible.SetValue(Inventory().CanPay(next->ComposePrice()));
    // The index is clamped: with allowRewarded {1, 0}, level 3 reads the last entry, 0, and hides
    // the button.
    RwVisible.SetValue(Core::Utils::Helper::ElementAtClamped(Data.allowRewarded, level) != 0);
    if (RwVisible.Value()) Analytics().Send(Ads::Rewarded::EventRewardedSuggested(PlacementId()));
}

void VMProgressionCard::OnBuy() {
    const NodeLevelInfo* next = Level() >= Steps() ? nullptr : NextUpgrade();
    if (!next) return;
    const std::vector<Looting::LootEntry> price = next->ComposePrice();
    // Only for the log: entries of 50 and 20 give 70, totalled in 64 bits.
    const int64_t sum = std::accumulate(price.begin(), price.end(), int64_t{0},
                                        [](int64_t total, const Looting::LootEntry& e) { return total + e.amount; });
    engine::Log::Info(engine::Format("Upgrade window: {0} costs {1}", _node->name(), sum), this);
    // Paying comes before the upgrade, so a refused payment leaves the node as it was.
    if (!Inventory().TryPay(price)) return;
    _node->Upgrade(false);
    AfterPurchase().Forget(engine::CancellationToken::OnDestroyOf(*this));
}

void VMProgressionCard::OnRewarded() {
    if (Level() >= Steps()) return;
    VMProgressionLayout* layout = UILevelProgression();
    auto service = Ads::Rewarded::ServiceRewarded::Container.Resolve(true);
    if (!layout || !service.Get()) return;
    // The callback may run after this card is destroyed, so it takes its own copies of the node,
    // step count and layout, and only passes the card on as a reference.
    engine::Ref<ProgressionNode> node = _node;
    engine::Ref<VMProgressionCard> self(this);
    const int32_t steps = Steps();
    engine::Ref<VMProgressionLayout> owner(layout);
    service->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Fn(
                      *layout, [owner, node, steps, self](const std::string&) { owner->OnCardReward(node, steps, self); }),
                  PlacementId());
}

void VMProgressionCard::OnReward(const std::string&) {
    if (VMProgressionLayout* layout = UILevelProgression()) layout->OnCardReward(_node, Steps(), engine::Ref<VMProgressionCard>(this));
}

engine::Task<> VMProgressionCard::AfterPurchase() {
    co_await engine::Delay(kRebuildDelaySeconds);
    // Feedback goes first because Refresh destroys the group this card was made for; nothing
    // should use the card after that call.
    CommandBuy.Emit();
    if (VMProgressionLayout* layout = UILevelProgression()) layout->Refresh();
}

}  // namespace Modules::Progression
