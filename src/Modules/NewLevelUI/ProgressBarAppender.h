#pragma once
// Grants experience each time its bound command is emitted: `amount` points whose stars start
// from this object.
#include <cstdint>

#include "Core/MVVM/ABindingCommand.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "engine/FieldVisitor.h"

namespace Modules::NewLevelUI {

class ProgressBarAppender : public Core::MVVM::ABindingCommand<> {
public:
    int32_t amount = 3;

    // Required at each use.
    static ModelLevelProgressBar& Bar() { return *ModelLevelProgressBar::Container.Resolve(); }

    void Fields(engine::FieldVisitor& v) override {
        ABindingCommand::Fields(v);
        v.Field("amount", amount);
    }
    void OnCommand() override { Bar().AddExperience(gameObject(), amount); }
};

}  // namespace Modules::NewLevelUI
