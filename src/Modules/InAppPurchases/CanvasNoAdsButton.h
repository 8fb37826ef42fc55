#pragma once
// The no-ads button's canvas: shown only after the first no-ads offer and before the purchase.
#include "Core/MVVM/AViewModel.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class CanvasNoAdsButton : public Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> _noAdsNode;
    engine::Ref<Progression::ProgressionNode> _noAdsCounterNode;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();

private:
    bool _listening = false;
};

}  // namespace Modules::InAppPurchases
