#pragma once
// A place a customer dispatcher can hand out to a customer.
namespace Modules::CustomerSystem::Dispatching {

class IDispatchable {
public:
    virtual ~IDispatchable() = default;
    // Whether a customer may be sent there now.
    virtual bool CheckAvailabile() = 0;
};

}  // namespace Modules::CustomerSystem::Dispatching
