#pragma once
// The helper window's slots in screen order: each offer fills one slot, the rest are hidden.
#include <span>
#include <vector>

#include "Modules/HelperPlayer/UiHelperPlayerDisplay.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

class UiHelperPlayerWindowView : public engine::Behaviour {
public:
    std::vector<engine::Ref<UiHelperPlayerDisplay>> _playerDisplays;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_playerDisplays", _playerDisplays);
    }

    void UpdateView(std::span<const HelperPlayerData> offers);
};

}  // namespace Modules::HelperPlayer
