#pragma once
// The renderer's own material at an authored slot index, for the mesh bindings. An index
// outside the renderer's materials is clamped to the nearest slot with one warning per binding
// (`warned` is the binding's flag); a renderer without materials gives none.
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"

namespace Core::MVVM::Bindings::Mesh {

inline int ClampIndex(int index, int count, bool& warned, std::string_view what, const engine::Object& binding) {
    if (count <= 0) return -1;
    const int clamped = index < 0 ? 0 : (index >= count ? count - 1 : index);
    if (clamped != index && !warned) {
        warned = true;
        engine::Log::Warning(std::string(what) + " index " + std::to_string(index) + " is outside 0.." +
                                 std::to_string(count - 1) + "; using " + std::to_string(clamped),
                             &binding);
    }
    return clamped;
}

inline engine::Material* MaterialAt(engine::Renderer& renderer, int index, bool& warned,
                                    const engine::Object& binding) {
    const auto& materials = renderer.materials();
    const int slot = ClampIndex(index, static_cast<int>(materials.size()), warned, "Material", binding);
    return slot < 0 ? nullptr : materials[static_cast<size_t>(slot)];
}

}  // namespace Core::MVVM::Bindings::Mesh
