/*
 * Writes a required player level into a text after a prefix, and exposes its rect so that
 * UiLevelsMapOperations, which keeps the labels, can place it.
 */
#pragma once
// One required-level label over a locked plot of the map.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Modules::LevelsMap {

class UiRequiredLevelDisplay : public ::Core::MVVM::AViewModel {
public:
    // The trailing space separates word and number: 12 reads as "Level 12".
    std::string _prefix = "Level ";
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _displayOutput;

    void Fields(engine::FieldVisitor& v) override;
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    void UpdateDisplay(int32_t requiredLevel);
};

}  // namespace Modules::LevelsMap
