/*
 * Holds the scene references that make up one card and hands them to the field visitor. It
 * declares no logic for choosing between them: UiCafeDataPresenter keeps a reference to this view
 * and picks what to show from the restaurant's status.
 */
#pragma once
// A screen card's parts: the locked, unlocked, selected and prestige views, the texts and the
// star images.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::LevelsMap {

class UiCafeDataView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::GameObject> _prestigeView;
    engine::Ref<engine::GameObject> _lockedView;
    engine::Ref<engine::GameObject> _unlockedView;
    engine::Ref<engine::GameObject> _unlockedSelectedView;
    engine::LocalizedString _requiredLevelPrefix;
    engine::Ref<engine::Text> _requiredLevelOutput;
    engine::Ref<engine::Text> _unlockedCafeTitleOutput;
    engine::Ref<engine::Text> _prestigeLevelOutput;
    engine::Ref<engine::Sprite> _defaultStar;
    engine::Ref<engine::Sprite> _emptyStar;
    // The list can have any length, including empty, so code that indexes it by prestige must stay
    // within its size.
    std::vector<engine::Ref<engine::Image>> _stars;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Modules::LevelsMap
