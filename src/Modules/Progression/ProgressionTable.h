#pragma once
// A value per node level: `levels[Progress]`, the index clamped into the table, so a locked
// node (level -1) reads the first element and a level past the end the last one; a missing
// or empty table reads T's default. Reading Value needs a node (MissingReferenceError without).
// Reads are pure: nothing subscribes.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/Helper.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

template <class T>
struct ProgressionTable {
    engine::Ref<ProgressionNode> node;
    std::vector<T> levels;

    void Fields(engine::FieldVisitor& v) {
        v.Field("node", node);
        v.Field("levels", levels);
    }

    T Value() const { return Core::Utils::Helper::ElementAtClamped(levels, node->Progress.Value()); }

    // The node's level and its OnProgress, or null without a node.
    Core::MVVM::ObservableData<int32_t>* NodeProgress() const {
        ProgressionNode* n = node.Get();
        return n ? &n->Progress : nullptr;
    }
    Core::MVVM::ObservableCommand<>* OnNodeProgress() const {
        ProgressionNode* n = node.Get();
        return n ? &n->OnProgress : nullptr;
    }

    const std::vector<T>& Levels() const { return levels; }
};

}  // namespace Modules::Progression
