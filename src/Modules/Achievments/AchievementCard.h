/*
 * Holds the values a view binds to for one achievement, plus the link that a tap on the collect
 * button follows back to it.
 */
#pragma once
// One entry of the achievements list: a snapshot of its achievement, rebuilt by the list.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Achievments/AchievementDefinition.h"
#include "engine/Object.h"

class AchievementCard : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<std::string> Description{std::string()};
    Core::MVVM::ObservableData<std::string> Counter{std::string()};
    Core::MVVM::ObservableData<std::string> RewardAmount{std::string()};
    // The currency's sprite name.
    Core::MVVM::ObservableData<std::string> RewardIcon{std::string()};
    // Current divided by Target, at most 1; stays 0 when Target is 0.
    Core::MVVM::ObservableData<float> Progress{0.0f};
    // Capped at Target, so extra progress on the counter is not shown.
    Core::MVVM::ObservableData<int32_t> Current{0};
    Core::MVVM::ObservableData<int32_t> Target{0};
    Core::MVVM::ObservableData<bool> Ready{false};
    Core::MVVM::ObservableCommand<> BtnCollect;
    // Empty until Init runs; the button is already subscribed by then, and a tap without a
    // definition does nothing.
    engine::Ref<AchievementDefinition> Definition;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(AchievementDefinition& definition);
    void OnCollect();
};
