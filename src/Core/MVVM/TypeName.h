#pragma once
// Short type names for messages: no namespaces, and the built-in value types under the names
// the authored data and logs have always used ("Int32", "Boolean", "Single", "String").
#include <string>
#include <typeinfo>

namespace Core::MVVM {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Core::MVVM
