/*
 * Declares the view model that turns one DataProgressionCardGroup into a header and a set of card
 * instances; bindings read the header values, which Init sets.
 */
#pragma once
// A header and its cards in the upgrade window's list; locked cards are not shown at all.
#include <string>

#include <glm/vec4.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/DataProgressionCardGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/LayoutGroup.h"

namespace Modules::Progression {

class VMProgressionCard;

class VMProgressionGroup : public Core::MVVM::AViewModel {
public:
    // Without a prefab the header is still filled but no card is made.
    engine::Ref<VMProgressionCard> cardPrefab;
    // Optional parent for the cards; this object's own transform stands in.
    engine::Ref<engine::LayoutGroup> layoutGroup;

    Core::MVVM::ObservableData<bool> HeaderVisible{false};
    Core::MVVM::ObservableData<std::string> HeaderLabel{std::string()};
    Core::MVVM::ObservableData<glm::vec4> HeaderColor{glm::vec4(0.0f)};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> GroupTexture;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    void Init(const DataProgressionCardGroup& group);
};

}  // namespace Modules::Progression
