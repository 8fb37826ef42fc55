#pragma once

namespace engine::detail {
// Registers the engine's component types with the type registry (once).
void RegisterEngineTypes();
}  // namespace engine::detail
