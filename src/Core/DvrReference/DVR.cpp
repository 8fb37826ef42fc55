/*
 * Supplies the empty variable table and the by-name SDK lookup.
 */
#include "Core/DvrReference/DVR.h"

#include "engine/PublisherSdk.h"

namespace Core::DvrReference {

std::span<const DVR::Entry> DVR::Variables() { return {}; }

std::shared_ptr<engine::DynamicVariableBase> DVR::FromSdk(std::string_view name) {
    engine::PublisherSdk* sdk = engine::PublisherSdk::TryCurrent();
    // Null passes through GetData's cast, so the reference yields its fallback.
    return sdk ? sdk->FindVariable(name) : nullptr;
}

}  // namespace Core::DvrReference
