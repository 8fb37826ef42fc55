#pragma once
// Draws one loot label: the currency's icon and the prefix followed by the amount ("+ 250").
#include <cstdint>
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::NewLevelUI {

class UiMoneyRewardView : public Core::MVVM::ZelBehaviour {
public:
    std::string _moneyPrefix = "+ ";
    engine::Ref<engine::Image> _moneyIcon;
    engine::Ref<engine::Text> _moneyOutput;

    void Fields(engine::FieldVisitor& v) override;

    void UpdateView(engine::Sprite* icon, int32_t money);
};

}  // namespace Modules::NewLevelUI
