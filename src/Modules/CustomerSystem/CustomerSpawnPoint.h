#pragma once
// Where customers appear: its transform is the spawn pose. Ticks each listed spawn asset once
// per frame, in array order.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem {

class CustomerPoolManager;

class CustomerSpawnPoint : public ::Core::MVVM::ZelBehaviour {
public:
    std::vector<engine::Ref<CustomerPoolManager>> poolManagers;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Modules::CustomerSystem
