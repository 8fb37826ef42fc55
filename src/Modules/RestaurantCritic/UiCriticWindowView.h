#pragma once
// The order window's bars, one per line of the order shown. A bar asks for the line's count
// as the line is first shown (its asked-for count when it was made), and its fill eases toward
// the delivered share. Bars are kept and reused from order to order.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/UiCriticWindowViewModel.h"
#include "Modules/RestaurantCritic/UiProductProgressBar.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::RestaurantCritic {

class UiCriticWindowView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticWindowViewModel> _viewModel;
    engine::Ref<UiProductProgressBar> _barPrefab;
    engine::Ref<engine::Transform> _productBarRoot;
    float _lerpSpeed = 10.0f;

    const std::vector<engine::Ref<UiProductProgressBar>>& Bars() const { return _productProgressBars; }

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_viewModel", _viewModel);
        v.Field("_barPrefab", _barPrefab);
        v.Field("_productBarRoot", _productBarRoot);
        v.Field("_lerpSpeed", _lerpSpeed);
    }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOrder(const CriticOrderPtr& order);

    std::vector<engine::Ref<UiProductProgressBar>> _productProgressBars;
    std::vector<engine::Ref<UiProductProgressBar>> _spareBars;  // hidden, in their sibling order
    CriticOrderPtr _criticOrder;
    engine::Ref<UiCriticWindowViewModel> _listened;
};

}  // namespace Modules::RestaurantCritic
