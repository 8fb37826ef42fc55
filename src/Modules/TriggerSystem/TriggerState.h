#pragma once
// The phase of a zone event.
#include <cstdint>

namespace Modules::TriggerSystem {

enum class TriggerState : int32_t { Enter = 0, Stay = 1, Exit = 2 };

}  // namespace Modules::TriggerSystem
