#pragma once
// Finds an observable of an object by its property name, through the object's property table
// (IPropertySource). A name the table does not list logs a warning with the object as context:
//   "ObservableData<Int32> Current in ModelFoo not found (Property required)"
//   "ObservableCommand<String> OnText in ModelFoo not found (Property required)"
//   "ObservableCommand OnHit in ModelFoo not found (Property required)"
// A listed name of another kind or another value type (exact match only) resolves to none
// without a warning, as does a listed null property. An object without a table lists nothing.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"

namespace engine {
class Object;
}

namespace Core::MVVM {

class ViewModelUtil {
public:
    ViewModelUtil() = delete;

    template <class T>
    static ObservableData<T>* GetData(engine::Object* self, std::string_view key) {
        return static_cast<ObservableData<T>*>(
            Find(self, key, PropertyVisitor::Kind::Data, typeid(T), "ObservableData<" + ShortName(typeid(T)) + "> "));
    }

    // GetCommand<T>: a command with a payload of exactly T; GetCommand (or GetCommand<void>): none.
    template <class T = void>
    static ObservableCommand<T>* GetCommand(engine::Object* self, std::string_view key) {
        if constexpr (std::is_void_v<T>) {
            return static_cast<ObservableCommand<>*>(
                Find(self, key, PropertyVisitor::Kind::Command, typeid(void), "ObservableCommand "));
        } else {
            return static_cast<ObservableCommand<T>*>(Find(self, key, PropertyVisitor::Kind::PayloadCommand, typeid(T),
                                                           "ObservableCommand<" + ShortName(typeid(T)) + "> "));
        }
    }

private:
    static std::string ShortName(const std::type_info& type);
    // The observable listed under `key` when it is of `kind` and `type`; else null, with the
    // warning (`prefix` + key + ...) when nothing is listed under `key`.
    static void* Find(engine::Object* self, std::string_view key, PropertyVisitor::Kind kind,
                      const std::type_info& type, const std::string& prefix);
};

}  // namespace Core::MVVM
