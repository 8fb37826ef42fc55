#pragma once
// Component and asset types by the name content uses. Each type registers once, from its own
// source file:
//   ENGINE_REGISTER_COMPONENT(Modules::Foo::ModelFoo, "ModelFoo");
//   ENGINE_REGISTER_ASSET(Core::Settings::ScriptableBool, "ScriptableBool");
// Registration happens during static initialisation; a name registered twice aborts start-up
// with a message naming it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"

namespace engine {

class TypeRegistry {
public:
    using ComponentFactory = std::unique_ptr<Component> (*)();
    using AssetFactory = std::unique_ptr<Asset> (*)();

    template <class T>
    static bool RegisterComponent(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add(name, typeid(T), [] () -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            PrepareComponent(*c);
            return c;
        }, nullptr);
    }
    template <class T>
    static bool RegisterAsset(std::string_view name) {
        static_assert(std::is_base_of_v<Asset, T>);
        return Add(name, typeid(T), nullptr, [] () -> std::unique_ptr<Asset> { return std::make_unique<T>(); });
    }

    // Null when the name is unknown (or is of the other kind).
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    static std::unique_ptr<Asset> CreateAsset(std::string_view name);
    static bool IsComponent(std::string_view name);
    static bool IsAsset(std::string_view name);
    // The registered name of an object's dynamic type; empty when unregistered.
    static std::string_view NameOf(const std::type_info& type);

private:
    static bool Add(std::string_view name, const std::type_info& type, ComponentFactory component,
                    AssetFactory asset);
};

}  // namespace engine

#define ENGINE_REGISTRY_CONCAT2(a, b) a##b
#define ENGINE_REGISTRY_CONCAT(a, b) ENGINE_REGISTRY_CONCAT2(a, b)
#define ENGINE_REGISTER_COMPONENT(Type, Name)                                                   \
    static const bool ENGINE_REGISTRY_CONCAT(engine_registered_, __COUNTER__) [[maybe_unused]] = \
        ::engine::TypeRegistry::RegisterComponent<Type>(Name)
#define ENGINE_REGISTER_ASSET(Type, Name)                                                       \
    static const bool ENGINE_REGISTRY_CONCAT(engine_registered_, __COUNTER__) [[maybe_unused]] = \
        ::engine::TypeRegistry::RegisterAsset<Type>(Name)
