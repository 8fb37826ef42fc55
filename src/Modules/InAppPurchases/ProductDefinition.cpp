/*
 * Describes one product and decides whether an offer may show it, from its ownership, its bundle
 * members and their progression nodes. Null bundle members are skipped throughout.
 */
#include "Modules/InAppPurchases/ProductDefinition.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::InAppPurchases::ProductDefinition, "ProductDefinition");

namespace Modules::InAppPurchases {

void ProductDefinition::Fields(engine::FieldVisitor& v) {
    ScriptableObjectWithGuid::Fields(v);
    v.Field("_id", _id);
    v.Field("_progressionNode", _progressionNode);
    v.Field("_hideBundlesOnComplete", _hideBundlesOnComplete);
    v.Field("_productType", _productType);
    v.Field("_isBundle", _isBundle);
    v.Field("_bundleDefinitions", _bundleDefinitions);
}

void ProductDefinition::OnEnable() {
    ScriptableObjectWithGuid::OnEnable();
    // An empty price text means no store data yet, so the content's type applies; once a price
    // text is set, enabling again keeps the store's type.
    if (PriceString.Value().empty()) ProductType.SetValue(_productType);
}

bool ProductDefinition::IsBundle() const {
    if (!_isBundle) return false;
    // A flagged bundle whose members are all null counts as a single product.
    for (const auto& member : _bundleDefinitions)
        if (member.Get()) return true;
    return false;
}

bool ProductDefinition::HasActiveDefinitionInBundle() const {
    if (!IsBundle()) return false;
    for (const auto& member : _bundleDefinitions)
        if (member.Get() && member->Active.Value() && member->_hideBundlesOnComplete) return true;
    return false;
}

bool ProductDefinition::CanBeShownInOffer() const {
    if (Active.Value() || HasActiveDefinitionInBundle()) return false;
    if (IsBundle()) {
        for (const auto& member : _bundleDefinitions) {
            if (!member.Get()) continue;
            // One locked member, or one without a node, blocks the whole bundle; the bundle's own
            // node is not consulted.
            if (!member->_progressionNode.Get() || !member->_progressionNode->Unlocked.Value()) return false;
        }
        return true;
    }
    return _progressionNode.Get() && _progressionNode->Unlocked.Value();
}

}  // namespace Modules::InAppPurchases
