/*
 * Turns a component's property table into JSON. DumpComponent hands a Collect visitor to the
 * component, which calls back Visit for its listed properties; a data entry is tried against a
 * fixed set of value types and written under its name. The finished object is then moved into the
 * dump entry.
 */
#include "Core/MVVM/PropertyStateDump.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "Core/MVVM/IDumpedProperties.h"
#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/MVVM/TypeName.h"
#include "engine/Component.h"

namespace Core::MVVM {

namespace {

template <class T>
bool TryValue(const std::type_info& type, void* observable, nlohmann::json& out) {
    if (type != typeid(T)) return false;
    // The exact type match above makes this cast valid: PropertyVisitor passes typeid(T) together
    // with a pointer to ObservableData<T>.
    const T& v = static_cast<ObservableData<T>*>(observable)->Value();
    if constexpr (std::is_same_v<T, glm::vec2>)
        out = nlohmann::json::array({v.x, v.y});
    else if constexpr (std::is_same_v<T, glm::vec3>)
        out = nlohmann::json::array({v.x, v.y, v.z});
    else if constexpr (std::is_same_v<T, glm::vec4>)
        out = nlohmann::json::array({v.x, v.y, v.z, v.w});
    else
        out = v;
    return true;
}

class Collect final : public PropertyVisitor {
public:
    explicit Collect(nlohmann::json& out) : _out(out) {}

protected:
    void Visit(std::string_view name, Kind kind, const std::type_info& type, void* observable) override {
        // Must come before the casts, since a payload command also arrives with the type of its
        // payload.
        if (kind != Kind::Data) return;
        nlohmann::json value;  // a listed null property reads as null
        // The chain stops at the first type that matches. A uint64_t matches none and is written
        // as {"type": "UInt64"}.
        if (observable &&
            !(TryValue<bool>(type, observable, value) || TryValue<int32_t>(type, observable, value) ||
              TryValue<int64_t>(type, observable, value) || TryValue<uint32_t>(type, observable, value) ||
              TryValue<float>(type, observable, value) || TryValue<double>(type, observable, value) ||
              TryValue<std::string>(type, observable, value) || TryValue<glm::vec2>(type, observable, value) ||
              TryValue<glm::vec3>(type, observable, value) || TryValue<glm::vec4>(type, observable, value)))
            value = nlohmann::json{{"type", ShortTypeName(type)}};
        // A derived class listing a name again hides its base's entry.
        _out[std::string(name)] = std::move(value);
    }

private:
    nlohmann::json& _out;
};

}  // namespace

void PropertyStateDump::DumpComponent(engine::Component& component, nlohmann::json& entry) {
    auto* source = dynamic_cast<IPropertySource*>(&component);
    // Without a table the entry stays untouched; a table listing no data still gives a
    // "properties" object.
    if (!source) return;
    nlohmann::json properties = nlohmann::json::object();
    Collect collect(properties);
    source->Properties(collect);
    // Runs after the collection, so what the component writes itself can replace an entry already
    // there.
    if (const auto* dumped = dynamic_cast<const IDumpedProperties*>(&component)) dumped->DumpProperties(properties);
    entry["properties"] = std::move(properties);
}

}  // namespace Core::MVVM
