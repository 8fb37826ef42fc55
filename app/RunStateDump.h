#pragma once
// What a run's dump adds beyond fields and view-model observables, for scripted-run tests: a
// walker's frame cap ("maxSpeed", metres a frame) and a paint coverage's ratio ("ratio").
#include <nlohmann/json.hpp>

#include "Modules/Navigation/NMWalkComponent.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/StateDump.h"

class RunStateDump final : public engine::StateDumpExtension {
public:
    void DumpComponent(engine::Component& component, nlohmann::json& entry) override {
        if (auto* walk = dynamic_cast<Modules::Navigation::NMWalkComponent*>(&component))
            entry["maxSpeed"] = walk->MaxSpeed.Value();
        else if (auto* coverage = dynamic_cast<engine::PaintCoverage*>(&component))
            entry["ratio"] = coverage->Ratio();
    }
};
