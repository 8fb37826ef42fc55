/*
 * A plain holder of references with no logic of its own: the members are public so that the code
 * filling the window can write to them directly.
 */
#pragma once
// The reward window's texts, pictures and stars.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiCriticRewardWindowView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Text> _previousLevelText;
    engine::Ref<engine::Text> _newLevelText;
    engine::Ref<engine::Text> _incomePercentText;
    engine::Ref<engine::Text> _lootRewardText;
    engine::Ref<engine::Image> _restaurantVisualIcon;
    engine::Ref<engine::Image> _restaurantDesignIcon;
    engine::Ref<engine::Image> _lootRewardIcon;
    // These two are sprites, not images on screen: they are pictures to be assigned to the entries
    // of _stars.
    engine::Ref<engine::Sprite> _inactiveStarView;
    engine::Ref<engine::Sprite> _activeStarView;
    // The number of stars comes from the configured list and is not fixed here, so loops must go
    // by its size.
    std::vector<engine::Ref<engine::Image>> _stars;

    // Each reference is visited under its member name. Renaming a string here changes the key the
    // visitor sees, even if the member keeps its name.
    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_previousLevelText", _previousLevelText);
        v.Field("_newLevelText", _newLevelText);
        v.Field("_incomePercentText", _incomePercentText);
        v.Field("_lootRewardText", _lootRewardText);
        v.Field("_restaurantVisualIcon", _restaurantVisualIcon);
        v.Field("_restaurantDesignIcon", _restaurantDesignIcon);
        v.Field("_lootRewardIcon", _lootRewardIcon);
        v.Field("_inactiveStarView", _inactiveStarView);
        v.Field("_activeStarView", _activeStarView);
        v.Field("_stars", _stars);
    }
};

}  // namespace Modules::RestaurantCritic
