#pragma once
// Analytics record of a rewarded advert put on offer by a feature, with its placement name.
#include <string>
#include <utility>

namespace Modules::Ads::Rewarded {

class EventRewardedSuggested {
public:
    explicit EventRewardedSuggested(std::string placementId) : _placementId(std::move(placementId)) {}

    const std::string& PlacementId() const { return _placementId; }

private:
    std::string _placementId;
};

}  // namespace Modules::Ads::Rewarded
