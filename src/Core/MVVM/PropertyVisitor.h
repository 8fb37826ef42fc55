#pragma once
// The named observables of a class, listed in place of run-time reflection. A class lists
// them once, in `void Properties(PropertyVisitor&)` (see IPropertySource), base first:
//
//   void Properties(Core::MVVM::PropertyVisitor& v) override {
//       AViewModel::Properties(v);
//       v.Property("Current", Current);      // ObservableData<int32_t>
//       v.Property("OnHit", OnHit);          // ObservableCommand<>
//   }
//
// Names are part of the interface with authored scenes, letter for letter. A listed property
// may be null (pointer form): it is found by name but resolves to none. A table lists only
// observables its object owns (they live and die with it).
#include <string_view>
#include <typeinfo>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"

namespace Core::MVVM {

class PropertyVisitor {
public:
    enum class Kind { Data, Command, PayloadCommand };

    virtual ~PropertyVisitor() = default;

    template <class T>
    void Property(std::string_view name, ObservableData<T>& data) {
        Visit(name, Kind::Data, typeid(T), &data);
    }
    template <class T>
    void Property(std::string_view name, ObservableData<T>* data) {
        Visit(name, Kind::Data, typeid(T), data);
    }
    void Property(std::string_view name, ObservableCommand<>& command) {
        Visit(name, Kind::Command, typeid(void), &command);
    }
    void Property(std::string_view name, ObservableCommand<>* command) {
        Visit(name, Kind::Command, typeid(void), command);
    }
    template <class T>
    void Property(std::string_view name, ObservableCommand<T>& command) {
        Visit(name, Kind::PayloadCommand, typeid(T), &command);
    }
    template <class T>
    void Property(std::string_view name, ObservableCommand<T>* command) {
        Visit(name, Kind::PayloadCommand, typeid(T), command);
    }

protected:
    // `type` is the value or payload type (void for a plain command); `observable` may be null.
    virtual void Visit(std::string_view name, Kind kind, const std::type_info& type, void* observable) = 0;
};

}  // namespace Core::MVVM
