#pragma once
// The restaurant's rating: the sum of the rating scores of every enabled machine with looks,
// shown on a counter that runs smoothly to it, and kept as the highest level of `nodeRating`
// (raised by one AddProgress per rise, so it never goes down).
//
// Choices:
//  - A `divider` or `maxRating` of 0 reads 0 for its value.
//  - The divided label is the shortest text that reads back as the same float, in the invariant
//    form ("16", "2.5").
//  - The customer counter text stays empty until a customer counter exists.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DvrReference/DvrReferenceBool.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Object.h"

namespace Modules::RestaurantRating {

class ServiceRestaurantRating : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<ServiceRestaurantRating>& Container;

    Core::DvrReference::DvrReferenceBool ratingEnabled;
    engine::Ref<Progression::ProgressionNode> nodeRating;
    float divider = 0.5f;
    int32_t maxRating = 100;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<float> RatingRaw{0.0f};
    Core::MVVM::ObservableData<int32_t> RatingValue{0};
    Core::MVVM::ObservableData<float> RatingValueDivided{0.0f};
    Core::MVVM::ObservableData<float> RatingValueNormalized{0.0f};
    Core::MVVM::ObservableData<std::string> LabelRatingCounter{std::string()};
    Core::MVVM::ObservableData<std::string> LabelRatingCounterDivided{std::string()};
    Core::MVVM::ObservableData<std::string> CustomerCounter{std::string()};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    int32_t CalculateRating();
    void OnRatingValue(const int32_t& value);
};

}  // namespace Modules::RestaurantRating
