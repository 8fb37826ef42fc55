#pragma once
// One tab of the shop window as designer data: its layout, title, button sprite and card
// templates. `IsFocused` lives on the asset for the whole run.
#include <string>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "Modules/InAppPurchases/ShopTabGrid.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::InAppPurchases {


class ShopTab : public engine::Asset {
public:
    ShopTabGrid _grid = ShopTabGrid::Vertical;
    engine::LocalizedString _title;
    engine::Ref<engine::Sprite> _sprite;
    std::vector<engine::Ref<ShopCardModel>> _cardModels;

    ::Core::MVVM::ObservableData<bool> IsFocused{false};

    ShopTabGrid Grid() const { return _grid; }
    const engine::LocalizedString& Title() const { return _title; }
    engine::Sprite* Sprite() const { return _sprite.Get(); }
    const std::vector<engine::Ref<ShopCardModel>>& CardModels() const { return _cardModels; }

    // The registered window's IsTabUnlocked of this tab; false without a window.
    bool IsUnlocked() const;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Modules::InAppPurchases
