/*
 * Builds the store's lookup tables from one authored list and answers queries on them. Initialize
 * fills the id map and sorts each product into the bundles or the rest; Validate runs the same
 * pass and turns a duplicate id into a content error. Find and GetBundles read only those tables,
 * so they find nothing until Initialize has run.
 */
#include "Modules/InAppPurchases/ProductsCatalog.h"

#include <stdexcept>

#include "engine/ContentError.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::InAppPurchases::ProductsCatalog, "ProductsCatalog");

namespace Modules::InAppPurchases {

void ProductsCatalog::Fields(engine::FieldVisitor& v) {
    engine::Asset::Fields(v);
    v.Field("_purchaseAllDefinitions", _purchaseAllDefinitions);
}

void ProductsCatalog::Validate(const std::filesystem::path& contentDirectory) {
    (void)contentDirectory;
    try {
        Initialize();
    } catch (const std::logic_error& e) {
        throw engine::ContentError(name(), "/fields/_purchaseAllDefinitions", e.what());
    }
}

void ProductsCatalog::Initialize() {
    // Clearing first lets a repeated call rebuild rather than add.
    _map.clear();
    _defaultDefinitions.clear();
    _bundles.clear();
    for (const auto& ref : _purchaseAllDefinitions) {
        ProductDefinition* product = ref.Get();
        if (!product) continue;
        // emplace keeps the first product under an id, so on a clash `it` is the earlier one.
        auto [it, added] = _map.emplace(product->_id, product);
        if (!added)
            throw std::logic_error("products " + it->second->name() + " and " + product->name() + " share the id \"" +
                                   product->_id + "\"");
        (product->IsBundle() ? _bundles : _defaultDefinitions).push_back(product);
    }
}

std::vector<ProductDefinition*> ProductsCatalog::GetBundles(const ProductDefinition& product) const {
    std::vector<ProductDefinition*> out;
    for (ProductDefinition* bundle : _bundles)
        for (const auto& member : bundle->_bundleDefinitions)
            if (member.Get() == &product) {
                out.push_back(bundle);
                // A bundle that lists the product twice is still returned once.
                break;
            }
    return out;
}

ProductDefinition* ProductsCatalog::Find(const std::string& id) const {
    auto it = _map.find(id);
    return it == _map.end() ? nullptr : it->second;
}

}  // namespace Modules::InAppPurchases
