/*
 * Looks up the worn skin's bonus on every call; both methods return the same number unless the
 * slot has no skin.
 */
#include "Modules/SkinSelector/SkinItemSetting.h"

#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(SkinItemSetting, "SkinItemSetting");

float SkinItemSetting::Multiplier() const {
    const SkinDefinition* skin = Skin.Value().Get();
    return skin ? skin->bonus : 1.0f;
}

float SkinItemSetting::Addition() const {
    const SkinDefinition* skin = Skin.Value().Get();
    return skin ? skin->bonus : 0.0f;
}
