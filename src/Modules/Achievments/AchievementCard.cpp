/*
 * Copies one achievement's state into observable fields for the view and hands a tap on the
 * collect button back to that achievement. ServiceAchievementList instantiates a card, then calls
 * Init once. Nothing here listens to the counter, so the numbers stay as Init left them until the
 * list builds a new card.
 */
#include "Modules/Achievments/AchievementCard.h"

#include <algorithm>

#include "Core/Utils/SiNumber.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(AchievementCard, "AchievementCard");

void AchievementCard::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Description", Description);
    v.Property("Counter", Counter);
    v.Property("RewardAmount", RewardAmount);
    v.Property("RewardIcon", RewardIcon);
    v.Property("Progress", Progress);
    v.Property("Current", Current);
    v.Property("Target", Target);
    v.Property("Ready", Ready);
    v.Property("BtnCollect", BtnCollect);
}

// Subscribed at creation: a card made and initialised in one call is tappable at once.
void AchievementCard::Awake() { BtnCollect.AddListener<&AchievementCard::OnCollect>(this); }
void AchievementCard::OnDestroy() { BtnCollect.RemoveListener<&AchievementCard::OnCollect>(this); }

void AchievementCard::Init(AchievementDefinition& definition) {
    Definition = &definition;
    Description.SetValue(definition.description.key.empty() ? std::string()
                                                            : definition.description.GetLocalizedString(definition.requiredProgress));
    // Taken from the definition, not from the numbers below: a level past the target is still not
    // ready while the parent is uncollected.
    Ready.SetValue(definition.IsReady());
    Target.SetValue(definition.requiredProgress);
    const int32_t level = definition.counter ? definition.counter->Progress.Value() : 0;
    // Target must be set before this line, as it is read back here. Level 7 of 5 gives Current 5,
    // Progress 1.0 and "5 / 5"; a missing counter counts as level 0.
    Current.SetValue(std::min(level, Target.Value()));
    // A zero target would divide by zero, so it shows an empty bar.
    Progress.SetValue(Target.Value() == 0 ? 0.0f : static_cast<float>(Current.Value()) / static_cast<float>(Target.Value()));
    Counter.SetValue(std::to_string(Current.Value()) + " / " + std::to_string(Target.Value()));
    RewardAmount.SetValue(Core::Utils::SiNumber::ToSiNumber(definition.rewardAmount));
    RewardIcon.SetValue(definition.rewardCurrency ? definition.rewardCurrency->icon : std::string());
}

void AchievementCard::OnCollect() {
    if (auto* definition = Definition.Get()) definition->Collect();
}
