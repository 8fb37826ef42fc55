/*
 * Makes type names short enough for messages: a fixed table answers for built-in types and
 * std::string, and any other type is demangled and stripped of its namespaces.
 */
#include "Core/MVVM/TypeName.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace Core::MVVM {

namespace {

bool IsIdentifierChar(char c) {
    // isalnum is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Drops every "qualifier::" so "Core::Foo<Modules::Bar>" reads "Foo<Bar>".
std::string StripNamespaces(std::string name) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    // Removed first, because the loop below drops identifier characters only and would stop at the
    // closing parenthesis.
    for (size_t at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous))
        name.erase(at, kAnonymous.size());
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // At "::" the qualifier is already in out: "Foo<Modules" is cut back to "Foo<", and then
        // "Bar>" follows.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            while (!out.empty() && IsIdentifierChar(out.back())) out.pop_back();
            ++i;
            continue;
        }
        out.push_back(name[i]);
    }
    return out;
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    if (type == typeid(int32_t)) return "Int32";
    if (type == typeid(bool)) return "Boolean";
    if (type == typeid(float)) return "Single";
    if (type == typeid(double)) return "Double";
    if (type == typeid(std::string)) return "String";
    if (type == typeid(int64_t)) return "Int64";
    if (type == typeid(uint32_t)) return "UInt32";
    if (type == typeid(uint64_t)) return "UInt64";
    if (type == typeid(int16_t)) return "Int16";
    if (type == typeid(uint16_t)) return "UInt16";
    if (type == typeid(uint8_t)) return "Byte";
    if (type == typeid(int8_t)) return "SByte";
    // char is a type distinct from int8_t and uint8_t, so it is compared separately.
    if (type == typeid(char)) return "Char";
    return StripNamespaces(engine::DemangledTypeName(type));
}

}  // namespace Core::MVVM
