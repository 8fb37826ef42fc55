#pragma once
// One tab of the upgrade window as designer data: its title, colour, icon and card groups.
#include <vector>

#include <glm/vec4.hpp>

#include "Modules/Progression/DataProgressionCardGroup.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::Progression {

class DataProgressionTab : public engine::Asset {
public:
    engine::LocalizedString title;
    glm::vec4 titleColor{1.0f};
    engine::Ref<engine::Sprite> titleIcon;
    std::vector<DataProgressionCardGroup> groups;

    void Fields(engine::FieldVisitor& v) override {
        Asset::Fields(v);
        v.Field("title", title);
        v.Field("titleColor", titleColor);
        v.Field("titleIcon", titleIcon);
        v.Field("groups", groups);
    }
};

}  // namespace Modules::Progression
