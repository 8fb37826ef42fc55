#pragma once
// A speaker of the story dialogs: a localised name and the template of its portrait.
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"

namespace Modules::StoryDialog {

class StoryDialogAgent final : public engine::Asset {
public:
    engine::LocalizedString characterName;
    engine::Ref<engine::GameObject> prefab;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("characterName", characterName);
        v.Field("prefab", prefab);
    }
};

}  // namespace Modules::StoryDialog
