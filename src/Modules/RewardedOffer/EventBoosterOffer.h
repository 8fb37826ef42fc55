#pragma once
// Analytics record of the world booster offer paying out: the booster asset's name.
#include <string>
#include <utility>

namespace Modules::RewardedOffer {

class EventBoosterOffer {
public:
    explicit EventBoosterOffer(std::string boosterName) : _boosterName(std::move(boosterName)) {}

    const std::string& BoosterName() const { return _boosterName; }

private:
    std::string _boosterName;
};

}  // namespace Modules::RewardedOffer
