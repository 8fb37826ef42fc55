#pragma once
// Switches the authored `_collider` on while the value differs from `_invert` (see
// ABindComponentActive).
#include "Core/MVVM/ABindComponentActive.h"
#include "engine/Collider.h"

namespace Core::MVVM::Bindings {

class BindColliderActive : public ABindComponentActive<engine::Collider> {};

}  // namespace Core::MVVM::Bindings
