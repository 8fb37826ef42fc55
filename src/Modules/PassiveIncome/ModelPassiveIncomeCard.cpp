/*
 * Works out a restaurant's idle income from the time since its last collection, shows it and pays
 * it out. No running total is kept: Accumulated derives the amount from CollectTime and Data on
 * each call, so writing a new stamp is what resets it. Init must come first, because Update and
 * CollectWith do nothing until it has run. The plain and the rewarded button both end in
 * CollectWith, which reports, pays, restamps, moves the reminder and refreshes the labels.
 */
#include "Modules/PassiveIncome/ModelPassiveIncomeCard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ObservableUtils.h"
#include "Core/Utils/Helper.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Notifications/ServiceNotificationScheduler.h"
#include "Modules/PassiveIncome/EventPassiveIncomeCollected.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::PassiveIncome::ModelPassiveIncomeCard, "ModelPassiveIncomeCard");

namespace Modules::PassiveIncome {

using Core::DependencyManagement::ZelLocator;
using Core::Utils::Helper;

namespace {
// Writes the last two decimal digits with a leading zero: 7 gives "07" and 123 gives "23". The
// value must not be negative.
void AppendTwoDigits(std::string& out, int64_t value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}
}  // namespace

void ModelPassiveIncomeCard::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("analyticsName", analyticsName);
}

void ModelPassiveIncomeCard::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("CollectTime", CollectTime);
    v.Property("LabelCurrentAccumulations", LabelCurrentAccumulations);
    v.Property("LabelAccumulations", LabelAccumulations);
    v.Property("LabelFillProgress", LabelFillProgress);
    v.Property("LabelTimeToCollect", LabelTimeToCollect);
    v.Property("FillProgress", FillProgress);
    v.Property("CanCollect", CanCollect);
    v.Property("BtnCollect", BtnCollect);
    v.Property("BtnRewarded", BtnRewarded);
}

std::string ModelPassiveIncomeCard::GetPrefsKey(int32_t levelIndex) { return "CollectTime" + std::to_string(levelIndex); }

void ModelPassiveIncomeCard::RegisterLevel(int32_t levelIndex) {
    engine::Preferences& prefs = engine::Engine::Current().preferences();
    // The same key that Init connects, so a card opened later counts its income from this moment.
    prefs.SetInt(GetPrefsKey(levelIndex), Helper::ComputeIntegerTimestamp());
    prefs.Save();
}

void ModelPassiveIncomeCard::Init(int32_t levelIndex, const LevelsMap::PassiveIncomeData& data) {
    Data = data;
    // The default is the present time, so a restaurant with no stored stamp starts from nothing.
    // This has to precede UpdateReminder and Refresh, which both read CollectTime.
    Core::MVVM::ObservableUtils::ConnectPref(CollectTime, GetPrefsKey(levelIndex), Helper::ComputeIntegerTimestamp());
    BtnCollect.AddListener<&ModelPassiveIncomeCard::Collect>(this);
    BtnRewarded.AddListener<&ModelPassiveIncomeCard::CollectRewarded>(this);
    UpdateReminder();
    _initialized = true;
    Refresh();
}

void ModelPassiveIncomeCard::OnDestroy() {
    BtnCollect.RemoveListener<&ModelPassiveIncomeCard::Collect>(this);
    BtnRewarded.RemoveListener<&ModelPassiveIncomeCard::CollectRewarded>(this);
}

int32_t ModelPassiveIncomeCard::Accumulated() const {
    // Written as !(x > 0) so that NaN is refused too; x <= 0 would let it through. Infinity passes
    // that test and needs the last one.
    if (Data.capacity <= 0 || !(Data.incomePerSecond > 0) || !std::isfinite(Data.incomePerSecond)) return 0;
    const int64_t elapsed = static_cast<int64_t>(Helper::ComputeIntegerTimestamp()) - CollectTime.Value();
    if (elapsed <= 0) return 0;
    const double earned = static_cast<double>(Data.incomePerSecond) * static_cast<double>(elapsed);
    // The cap is applied before the cast, which keeps the value within int32. At 0.5 per second
    // and a capacity of 100, 31 seconds earn 15.5 and give 15, while 300 seconds earn 150 and give
    // 100.
    return static_cast<int32_t>(std::floor(std::min(earned, static_cast<double>(Data.capacity))));
}

// The floor of 1 keeps a minGet of zero or less from allowing a collection of nothing.
int32_t ModelPassiveIncomeCard::Threshold() const { return std::max(Data.minGet, 1); }

void ModelPassiveIncomeCard::Update() {
    if (_initialized) Refresh();
}

void ModelPassiveIncomeCard::Refresh() {
    const int32_t a = Accumulated();
    const bool collectable = a >= Threshold();
    CanCollect.SetValue(collectable);
    // Runs every frame, so the amount labels are rebuilt only when the whole amount changes.
    // _shownAmount starts at -1, which Accumulated never returns, so the first pass always fills
    // them.
    if (a != _shownAmount) {
        _shownAmount = a;
        _text.clear();
        _text += std::to_string(a);
        LabelCurrentAccumulations.SetValue(_text);
        // Continues the text already built, without a clear: "15" becomes "15/100".
        _text += '/';
        _text += std::to_string(Data.capacity);
        LabelAccumulations.SetValue(_text);
        // At least 1, because both the percent and FillProgress divide by it.
        const int64_t cap = std::max(Data.capacity, 1);
        // Adding cap - 1 rounds the division up, so any income at all shows at least 1%. For 15 of
        // 200 this is (1500 + 199) / 200 = 8, where the exact share is 7.5.
        const int64_t percent = (100 * static_cast<int64_t>(a) + cap - 1) / cap;
        _text.clear();
        _text += std::to_string(percent);
        _text += '%';
        LabelFillProgress.SetValue(_text);
        FillProgress.SetValue(static_cast<float>(a) / static_cast<float>(cap));
    }
    int64_t seconds = 0;
    if (!collectable && Data.incomePerSecond > 0) {
        const int64_t elapsed = std::max<int64_t>(0, static_cast<int64_t>(Helper::ComputeIntegerTimestamp()) - CollectTime.Value());
        // Seconds until minGet is reached. With minGet 20, a rate of 0.5 and 31 seconds elapsed,
        // 4.5 are still to earn, which takes 9 seconds and reads "00:09". Rounding up keeps the
        // countdown from ending early.
        const double left = (static_cast<double>(Data.minGet) - static_cast<double>(Data.incomePerSecond) * static_cast<double>(elapsed)) /
                            static_cast<double>(Data.incomePerSecond);
        seconds = left > 0 ? static_cast<int64_t>(std::ceil(left)) : 0;
    }
    _text.clear();
    AppendTwoDigits(_text, seconds / 60 % 60);
    _text += ':';
    AppendTwoDigits(_text, seconds % 60);
    // The text changes at most about once a second, so comparing first spares the other frames a
    // notification.
    if (_text != LabelTimeToCollect.Value()) {
        LabelTimeToCollect.MutableValue().assign(_text);
        LabelTimeToCollect.Touch();
    }
}

void ModelPassiveIncomeCard::Collect() { CollectWith(1, std::string()); }

void ModelPassiveIncomeCard::CollectRewarded() {
    auto rewarded = ZelLocator::Resolve<Ads::Rewarded::ServiceRewarded>(true);
    if (!rewarded.Get()) return;
    // Set before Show, so that a callback arriving inside that call is not turned away by
    // OnRewarded.
    _rewardPending = true;
    rewarded.Get()->Show(Ads::Rewarded::ServiceRewarded::RewardCallback::Of<&ModelPassiveIncomeCard::OnRewarded>(this),
                         analyticsName);
}

void ModelPassiveIncomeCard::OnRewarded(const std::string& impression) {
    if (!_rewardPending) return;
    // Cleared before paying, so a second callback for the same advert pays nothing.
    _rewardPending = false;
    // The amount is computed now, not when the button was pressed, so income earned during the
    // advert is doubled as well.
    CollectWith(2, impression);
}

void ModelPassiveIncomeCard::CollectWith(int32_t multiplier, const std::string& impression) {
    if (!_initialized) return;
    const int32_t n = Accumulated();
    // Checked here again and not left to CanCollect, since the advert's callback comes later than
    // the press.
    if (n < Threshold()) return;
    if (auto analytics = ZelLocator::Resolve<Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
        analytics.Get()->Send(EventPassiveIncomeCollected(n, multiplier > 1));
    // Multiplied in 64 bits and then capped: 2 x 1500000000 pays 2147483647 instead of wrapping to
    // a negative amount.
    const int64_t paid = std::min<int64_t>(static_cast<int64_t>(multiplier) * n, std::numeric_limits<int32_t>::max());
    if (const Looting::LootableDefinition* currency = Data.currencyDefinition.Get()) {
        if (auto inventory = ZelLocator::Resolve<Looting::ServiceInventory>(true); inventory.Get())
            inventory.Get()->Receive(*currency, static_cast<int32_t>(paid), Looting::LootTransactionReason::Rewarded,
                                     impression.empty() ? std::nullopt : std::optional<std::string>(impression));
    }
    // Must follow the reading of n, which depends on the old stamp. The fraction that was rounded
    // off is not carried over: after earning 15.5, the 0.5 is dropped.
    CollectTime.SetValue(Helper::ComputeIntegerTimestamp());
    // Reads the new stamp, so it has to come after SetValue.
    UpdateReminder();
    Refresh();
}

void ModelPassiveIncomeCard::UpdateReminder() const {
    // Without a positive rate and capacity there is no moment at which the income is full.
    if (!(Data.incomePerSecond > 0) || Data.capacity <= 0) return;
    auto scheduler = ZelLocator::Resolve<Notifications::ServiceNotificationScheduler>(true);
    if (!scheduler.Get()) return;
    const engine::WallTime now = engine::Engine::Current().clock().Now();
    const double full = static_cast<double>(Data.capacity) / static_cast<double>(Data.incomePerSecond);
    // The stamp is a local reading: back to an instant with the present offset.
    engine::WallTime at = now;
    // With a stamp of 1007200, an offset of 7200, a capacity of 100 and a rate of 0.5, the income
    // is full at 1007200 - 7200 + 200 = 1000200. Rounding up keeps the reminder from coming before
    // that. If the moment has passed, the scheduler ignores it.
    at.unixSeconds = static_cast<int64_t>(CollectTime.Value()) - now.utcOffsetSeconds + static_cast<int64_t>(std::ceil(full));
    scheduler.Get()->UpdatePassiveIncomeReadyTime(at);
}

}  // namespace Modules::PassiveIncome
