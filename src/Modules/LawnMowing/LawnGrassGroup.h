#pragma once
// The tufts of one lawn.
#include "Core/Utils/MarkablesGroup.h"
#include "Modules/LawnMowing/GrassEntity.h"

namespace Modules::LawnMowing {

class LawnGrassGroup : public Core::Utils::MarkablesGroup<GrassEntity> {};

}  // namespace Modules::LawnMowing
