#pragma once
// What every filler does to make one item: a type drawn from the batch's allowed types,
// spawned, placed at the filler and appended. None when the batch allows no type or the type
// has no template; the filler warns once.
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/Log.h"

namespace Modules::StackableBatchComponents {

inline Stacking::Core::VMStackable* FillOne(Stacking::Core::VMStackableBatchMulti& batch, const engine::Component& filler,
                                            bool& warned) {
    if (batch.allowed.empty()) {
        if (!warned)
            engine::Log::Warning("The batch filler on " + filler.gameObject().name() +
                                     " has a batch that allows no item type; nothing is spawned.",
                                 &filler);
        warned = true;
        return nullptr;
    }
    return batch.Spawn(filler.transform());
}

}  // namespace Modules::StackableBatchComponents
