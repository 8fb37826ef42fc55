#pragma once
// Every product of the store, mapped by its platform id; the bundles apart from the rest. Two
// products with one `_id` are a content error naming both.
#include <map>
#include <string>
#include <vector>

#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ProductsCatalog : public engine::Asset {
public:
    std::vector<engine::Ref<ProductDefinition>> _purchaseAllDefinitions;

    void Fields(engine::FieldVisitor& v) override;
    void Validate(const std::filesystem::path& contentDirectory) override;

    // Throws std::logic_error on a duplicate id, naming both products.
    void Initialize();
    const std::map<std::string, ProductDefinition*>& Map() const { return _map; }
    const std::vector<engine::Ref<ProductDefinition>>& AllDefinitionsList() const { return _purchaseAllDefinitions; }
    const std::vector<ProductDefinition*>& DefaultDefinitionsList() const { return _defaultDefinitions; }
    const std::vector<ProductDefinition*>& BundlesList() const { return _bundles; }
    std::vector<ProductDefinition*> GetBundles(const ProductDefinition& product) const;
    ProductDefinition* Find(const std::string& id) const;

private:
    std::map<std::string, ProductDefinition*> _map;
    std::vector<ProductDefinition*> _defaultDefinitions;
    std::vector<ProductDefinition*> _bundles;
};

}  // namespace Modules::InAppPurchases
