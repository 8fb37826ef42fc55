/*
 * Maps names to factories and types back to names, so components and assets can be created from a
 * string. Add() fills two tables that live for the whole program, and the other methods only look
 * things up in them.
 */
#include "engine/TypeRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// A null factory marks the kind that the name does not stand for; the Create and Is methods test
// for it.
struct Entry {
    TypeRegistry::ComponentFactory component = nullptr;
    TypeRegistry::AssetFactory asset = nullptr;
};
// is_transparent, together with std::equal_to<>, lets find() take a string_view without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Tables {
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> byName;
    std::unordered_map<std::type_index, std::string> byType;
};
// Constructed on first use, so registration order across files does not matter.
Tables& TheTables() {
    static Tables tables;
    return tables;
}
}  // namespace

bool TypeRegistry::Add(std::string_view name, const std::type_info& type, ComponentFactory component,
                       AssetFactory asset) {
    auto& t = TheTables();
    if (auto it = t.byType.find(std::type_index(type)); it != t.byType.end() && it->second == name)
        return true;  // the same type under the same name: already there
    // A name must be unique, so a second type claiming it ends the program. A type added under a
    // second name keeps its first one in NameOf(), as emplace does not overwrite.
    if (t.byName.count(std::string(name))) {
        std::fprintf(stderr, "type registry: the name \"%.*s\" is registered twice\n", static_cast<int>(name.size()),
                     name.data());
        std::abort();
    }
    t.byName.emplace(std::string(name), Entry{component, asset});
    t.byType.emplace(std::type_index(type), std::string(name));
    return true;
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) {
    auto& t = TheTables();
    auto it = t.byName.find(name);
    if (it == t.byName.end() || !it->second.component) return nullptr;
    return it->second.component();
}

std::unique_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) {
    auto& t = TheTables();
    auto it = t.byName.find(name);
    if (it == t.byName.end() || !it->second.asset) return nullptr;
    return it->second.asset();
}

bool TypeRegistry::IsComponent(std::string_view name) {
    auto& t = TheTables();
    auto it = t.byName.find(name);
    return it != t.byName.end() && it->second.component;
}

bool TypeRegistry::IsAsset(std::string_view name) {
    auto& t = TheTables();
    auto it = t.byName.find(name);
    return it != t.byName.end() && it->second.asset;
}

// The view points into the table's own string, which stays put because entries are not erased
// here. An unknown type gives an empty view.
std::string_view TypeRegistry::NameOf(const std::type_info& type) {
    auto& t = TheTables();
    auto it = t.byType.find(std::type_index(type));
    return it == t.byType.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace engine
