#pragma once
// The passive-income card of one restaurant, alive while the map's restaurant window shows it:
// the amount accumulated since the stored collection stamp ("CollectTime" + level index, whole
// seconds of the local clock), its labels, and collecting it once or twice over after a
// rewarded advert.
//
// Choices:
//  - The accumulation is clamped to [0, capacity] from 64-bit second differences: a stamp in
//    the future (a clock set back) reads 0 and is kept, so nothing is earned until the clock
//    passes it.
//  - CanCollect and a collection need at least max(minGet, 1); a smaller collect pays and
//    reports nothing. The paid amount m x n saturates at the int range.
//  - The countdown reads "00:00" once collectable. The percent is the integer ceiling of
//    100 x a / capacity.
//  - The doubled reward pays once per advert shown, and only while this card lives: a card gone
//    meanwhile pays nothing and its stamp stays, so the income waits.
//  - The reminder is set for the moment the income is full (stamp + capacity / rate); a full
//    restaurant reminds nothing.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/LevelsMap/PassiveIncomeData.h"
#include "engine/FieldVisitor.h"

namespace Modules::PassiveIncome {

class ModelPassiveIncomeCard : public Core::MVVM::AViewModel {
public:
    static constexpr const char* kPrefsKeyFormat = "CollectTime{0}";

    std::string analyticsName = "PassiveIncomeMultiplier";

    LevelsMap::PassiveIncomeData Data;
    Core::MVVM::ObservableData<int32_t> CollectTime{0};
    Core::MVVM::ObservableData<std::string> LabelCurrentAccumulations;
    Core::MVVM::ObservableData<std::string> LabelAccumulations;
    Core::MVVM::ObservableData<std::string> LabelFillProgress;
    Core::MVVM::ObservableData<std::string> LabelTimeToCollect;
    Core::MVVM::ObservableData<float> FillProgress{0.0f};
    Core::MVVM::ObservableData<bool> CanCollect{false};
    Core::MVVM::ObservableCommand<> BtnCollect;
    Core::MVVM::ObservableCommand<> BtnRewarded;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    static std::string GetPrefsKey(int32_t levelIndex);
    // Stamps the restaurant as collected now and saves the store at once.
    static void RegisterLevel(int32_t levelIndex);

    void Init(int32_t levelIndex, const LevelsMap::PassiveIncomeData& data);
    bool IsInitialized() const { return _initialized; }

    // The whole accumulated amount now, clamped to [0, capacity].
    int32_t Accumulated() const;
    // The least a collection takes.
    int32_t Threshold() const;
    void Refresh();

    void Collect();
    void CollectRewarded();
    void OnRewarded(const std::string& impression);

private:
    void CollectWith(int32_t multiplier, const std::string& impression);
    void UpdateReminder() const;

    bool _initialized = false;
    bool _rewardPending = false;
    int32_t _shownAmount = -1;
    std::string _text;
};

}  // namespace Modules::PassiveIncome
