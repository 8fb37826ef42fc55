/*
 * Reads a comparison mode and, when that fails, rethrows the error with the binding's short type
 * name in front, keeping file and JSON path.
 */
#include "Core/MVVM/Bindings/ComparsionMode.h"

#include <string>

#include "Core/MVVM/TypeName.h"
#include "engine/ContentError.h"

namespace Core::MVVM::Bindings {

void ComparsionModeField(engine::FieldVisitor& v, const std::type_info& binding, ComparsionMode& mode) {
    try {
        v.Field("mode", mode);
    } catch (const engine::ContentError& e) {
        throw engine::ContentError(e.file(), e.jsonPath(), ShortTypeName(binding) + ": " + e.message());
    }
}

}  // namespace Core::MVVM::Bindings
