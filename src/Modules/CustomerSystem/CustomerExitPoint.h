#pragma once
// A pose leaving customers walk to; a member of its entity set while enabled.
#include "Core/DependencyManagement/MarkerEntity.h"

namespace Modules::CustomerSystem {

class CustomerExitPoint : public ::Core::DependencyManagement::MarkerEntity<CustomerExitPoint> {};

}  // namespace Modules::CustomerSystem
