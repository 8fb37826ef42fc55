#pragma once
// An object whose observables can be found by name (view models; any other object may
// implement it too). See PropertyVisitor for the listing.
namespace Core::MVVM {

class PropertyVisitor;

class IPropertySource {
public:
    virtual ~IPropertySource() = default;
    virtual void Properties(PropertyVisitor& visitor) = 0;
};

}  // namespace Core::MVVM
