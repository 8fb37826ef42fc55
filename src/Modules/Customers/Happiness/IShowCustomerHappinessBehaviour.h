#pragma once
// The smile pop-up scheduler, stepped once per frame by the happiness service.
namespace Modules::Customers::Happiness {

class IShowCustomerHappinessBehaviour {
public:
    virtual ~IShowCustomerHappinessBehaviour() = default;
    virtual void Init() = 0;
    // deltaTime: scaled seconds of this frame.
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace Modules::Customers::Happiness
