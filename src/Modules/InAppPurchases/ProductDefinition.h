#pragma once
// An in-app product. Active is true once the product is owned; no store connection is part of
// the game yet, so nothing sets it but tests and the content's default.
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

class ProductDefinition : public ::Core::Utils::ScriptableObjectWithGuid {
public:
    ::Core::MVVM::ObservableData<bool> Active{false};
};

}  // namespace Modules::InAppPurchases
