#pragma once
// Base of every shop card: whether it is unlocked and whether it is performed (nothing left to
// buy). The window and its badges ask the templates, which are never awakened, so both answers
// come from fields and assets only.
#include "Core/MVVM/AViewModel.h"

namespace Modules::InAppPurchases {

class ShopCardModel : public Core::MVVM::AViewModel {
public:
    virtual bool IsUnlocked() const = 0;
    virtual bool IsPerformed() const = 0;
};

}  // namespace Modules::InAppPurchases
