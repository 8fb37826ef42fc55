#pragma once
// The prestige window's texts and its entrance: the new star level at once, then the income
// group fades in, the income gain counts up from +0%, and the close button fades in and takes
// touches last.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Text.h"

namespace Modules::Prestige {

class UiPrestigeWindowView : public ::Core::MVVM::ZelBehaviour {
public:
    float _animationDelay = 0.5f;
    float _showPassiveIncomeDuration = 0.4f;
    float _lerpPercentDelay = 0.2f;
    float _lerpPercentDuration = 0.75f;
    float _showButtonDelay = 0.2f;
    float _showButtonDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> _passiveIncomeGroup;
    engine::Ref<engine::CanvasGroup> _buttonGroup;
    engine::Ref<engine::Text> _prestigeLevelOutput;
    engine::Ref<engine::Text> _passiveIncomePercent;
    engine::Ref<engine::Graphic> _button;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // "+" + percent + "%".
    static std::string GetPassiveIncomeText(int32_t percent);
    void Show(int32_t prestigeLevel, int32_t percent);

private:
    void SetPercent(int32_t percent);

    std::shared_ptr<::Core::EZTween::EZQueue> _sequence;
    int32_t _shownPercent = -1;
};

}  // namespace Modules::Prestige
