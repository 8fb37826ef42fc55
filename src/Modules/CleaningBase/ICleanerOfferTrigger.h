#pragma once
// The offer zone beside a parked cleaner robot: shown only while the robot rests.

namespace Modules::CleaningBase {

class ICleanerOfferTrigger {
public:
    virtual ~ICleanerOfferTrigger() = default;
    virtual void ChangeActive(bool active) = 0;
};

}  // namespace Modules::CleaningBase
