#pragma once
// Raises `node` by one (a plain step) each time a scene event calls EventStep.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

class StepCounter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<Modules::Progression::ProgressionNode> node;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("node", node);
    }
    void EventStep() {
        if (auto* n = node.Get()) n->AddProgress(1, false);
    }
};
