#pragma once
// An in-app product. `Active` is true once the product is owned (non-consumables) or its one-time
// effect was applied; the purchase service binds it to "product_def_active_" + guid. Price,
// PriceString, CurrencyCode and ProductType are written only by the store connection's adapter.
// ProductType starts at the designer's type, so an owned non-consumable is neither shown nor
// buyable before the store's data arrives.
#include <string>
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/InAppPurchases/ProductType.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ProductDefinition : public ::Core::Utils::ScriptableObjectWithGuid {
public:
    std::string _id;
    engine::Ref<Progression::ProgressionNode> _progressionNode;
    bool _hideBundlesOnComplete = true;
    ::Modules::InAppPurchases::ProductType _productType = ::Modules::InAppPurchases::ProductType::NonConsumable;
    bool _isBundle = false;
    std::vector<engine::Ref<ProductDefinition>> _bundleDefinitions;

    ::Core::MVVM::ObservableData<bool> Active{false};
    ::Core::MVVM::ObservableData<float> Price{0.0f};
    ::Core::MVVM::ObservableData<std::string> PriceString{std::string()};
    ::Core::MVVM::ObservableData<std::string> CurrencyCode{std::string()};
    ::Core::MVVM::ObservableData<::Modules::InAppPurchases::ProductType> ProductType{
        ::Modules::InAppPurchases::ProductType::Consumable};

    ::Core::MVVM::ObservableCommand<> Initiated;
    ::Core::MVVM::ObservableCommand<> Completed;
    ::Core::MVVM::ObservableCommand<std::string> Failed;  // the platform's reason
    ::Core::MVVM::ObservableCommand<> Finished;
    ::Core::MVVM::ObservableCommand<> DataInstalled;
    ::Core::MVVM::ObservableCommand<> Restored;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    const std::string& Id() const { return _id; }
    Progression::ProgressionNode* ProgressionNode() const { return _progressionNode.Get(); }
    bool HideBundlesOnComplete() const { return _hideBundlesOnComplete; }
    const std::vector<engine::Ref<ProductDefinition>>& BundleDefinitions() const { return _bundleDefinitions; }
    ::Modules::InAppPurchases::ProductType DebugProductType() const { return _productType; }
    bool IsBundle() const;
    bool HasActiveDefinitionInBundle() const;
    bool CanBeShownInOffer() const;
};

}  // namespace Modules::InAppPurchases
