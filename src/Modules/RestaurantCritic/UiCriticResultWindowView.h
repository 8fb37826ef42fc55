/*
 * Holds the result window's scene references, two observable outcome flags and the rows for its
 * orders. The rows are split between a displayed list, which Rows() exposes, and a list of hidden
 * spares. Fill takes the orders together with the minimum rating they are judged against.
 */
#pragma once
// The result window's rows, totals and the three outcomes: success (every order served, stars
// enough), failure (every order served, too few stars) and time over.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/UiOrderResultModel.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiCriticResultWindowView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiOrderResultModel> _rowPrefab;
    engine::Ref<engine::Transform> _orderResultsRoot;
    engine::Ref<engine::Text> _currentOverallRatingText;
    engine::Ref<engine::Text> _minOverallRatingText;
    engine::Ref<engine::Image> _progressBarFill;
    engine::Ref<engine::GameObject> _onCompleteRoot;
    engine::Ref<engine::GameObject> _onFailRoot;
    engine::Ref<engine::GameObject> _onTimeIsOver;

    ::Core::MVVM::ObservableData<bool> MinRatingReached{false};
    ::Core::MVVM::ObservableData<bool> AllOrdersCompleted{false};

    // Returns the live list by reference, not a copy, so iterators taken from it do not survive a
    // change in the number of rows.
    const std::vector<engine::Ref<UiOrderResultModel>>& Rows() const { return _ordersResultDisplays; }

    // Visits the base class first, then the scene references. The two flags and both row lists are
    // left out, being state of the running window; a new scene reference needs its own line here
    // to reach the visitor.
    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_rowPrefab", _rowPrefab);
        v.Field("_orderResultsRoot", _orderResultsRoot);
        v.Field("_currentOverallRatingText", _currentOverallRatingText);
        v.Field("_minOverallRatingText", _minOverallRatingText);
        v.Field("_progressBarFill", _progressBarFill);
        v.Field("_onCompleteRoot", _onCompleteRoot);
        v.Field("_onFailRoot", _onFailRoot);
        v.Field("_onTimeIsOver", _onTimeIsOver);
    }

    void Start() override;
    void Fill(const CriticOrderList& orders, int32_t minRating);
    // Hidden rows until count rows are at hand.
    void ReserveRows(size_t count);

private:
    // Static, so it works on the transform it is given and on no member of a particular view.
    static void WakeHidden(engine::Transform& root);

    std::vector<engine::Ref<UiOrderResultModel>> _ordersResultDisplays;
    std::vector<engine::Ref<UiOrderResultModel>> _spareRows;  // hidden, in their sibling order
};

}  // namespace Modules::RestaurantCritic
