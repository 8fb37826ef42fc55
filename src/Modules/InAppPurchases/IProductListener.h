#pragma once
// A grant that belongs to one product and may react to a restore pass.
#include "Modules/InAppPurchases/ProductDefinition.h"

namespace Modules::InAppPurchases {

class IProductListener {
public:
    virtual ~IProductListener() = default;
    virtual ProductDefinition* GetProductDefinition() const = 0;
    virtual void OnProductRestored() {}
};

}  // namespace Modules::InAppPurchases
