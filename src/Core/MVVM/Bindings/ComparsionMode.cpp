#include "Core/MVVM/Bindings/ComparsionMode.h"

#include <string>

#include "engine/ContentError.h"

namespace Core::MVVM::Bindings {

void ComparsionModeField(engine::FieldVisitor& v, std::string_view binding, ComparsionMode& mode) {
    try {
        v.Field("mode", mode);
    } catch (const engine::ContentError& e) {
        throw engine::ContentError(e.file(), e.jsonPath(), std::string(binding) + ": " + e.message());
    }
}

}  // namespace Core::MVVM::Bindings
