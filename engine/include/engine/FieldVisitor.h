#pragma once
// Authored fields. Each component and asset type describes its fields once, in
// `void Fields(FieldVisitor&)`; the same description serves loading from content, copying a
// template (Instantiate) and dumps.
//
//   void Fields(engine::FieldVisitor& v) override {
//       Base::Fields(v);
//       v.Field("loaderIndex", loaderIndex);
//       v.Field("_template", _template);   // Ref<GameObject>: an object, a template...
//   }
//
// Kinds: bool, 32-bit int, float, double, string, enums by name (EnumNames<E> specialised),
// vec2/3/4 (colours are vec4), quaternions (Euler degrees in content), gradients, animation
// curves, std::vector and std::array of any kind, nested records (any type with
// `void Fields(FieldVisitor&)`), and references: Ref<T> to game objects, components (or
// interfaces components implement) and assets.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

class Gradient;
class AnimationCurve;
class GameObject;
class Component;
class Asset;

struct EnumName {
    std::string_view name;
    int32_t value;
};

// Specialise for every enum used as a field:
//   template <> struct EnumNames<MyEnum> { static constexpr EnumName values[] = {{"A", 0}, ...}; };
template <class E>
struct EnumNames;

// A type-erased Ref<T> that a visitor can read and assign.
struct RefSlot {
    enum class Kind { GameObject, Component, Asset };
    Kind kind = Kind::Component;
    const std::type_info* type = nullptr;  // T
    void* ref = nullptr;                    // the Ref<T>
    Object* (*get)(void* ref) = nullptr;
    // Assigns when `object` is (or, for a game object given to a component slot, holds) a T.
    bool (*set)(void* ref, Object* object) = nullptr;
    // For component slots: the first component of a game object that is a T.
    Object* (*pick)(GameObject& go) = nullptr;

    template <class T>
    static RefSlot For(Ref<T>& r);
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec2& value) = 0;
    virtual void Field(std::string_view name, glm::vec3& value) = 0;
    virtual void Field(std::string_view name, glm::vec4& value) = 0;
    virtual void Field(std::string_view name, glm::quat& value) = 0;
    virtual void Field(std::string_view name, Gradient& value) = 0;
    virtual void Field(std::string_view name, AnimationCurve& value) = 0;
    virtual void EnumField(std::string_view name, int32_t& value, std::span<const EnumName> names) = 0;
    virtual void ReferenceField(std::string_view name, RefSlot& slot) = 0;

    // Records and lists. BeginRecord/BeginList return false when the field is absent (loading):
    // then nothing inside is visited. Inside a list, element names are ignored.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // `size`: in, the current element count; out, the count to visit (resize to it).
    virtual bool BeginList(std::string_view name, size_t& size) = 0;
    virtual void EndList() = 0;

    template <class E>
        requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        auto raw = static_cast<int32_t>(value);
        EnumField(name, raw, std::span<const EnumName>(EnumNames<E>::values));
        value = static_cast<E>(raw);
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref) {
        RefSlot slot = RefSlot::For(ref);
        ReferenceField(name, slot);
    }

    template <class R>
        requires requires(R& r, FieldVisitor& v) { r.Fields(v); } && (!std::is_base_of_v<Object, R>)
    void Field(std::string_view name, R& record) {
        if (!BeginRecord(name)) return;
        record.Fields(*this);
        EndRecord();
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& list) {
        static_assert(!std::is_same_v<T, bool>, "use std::vector<char> or a record for lists of flags");
        size_t size = list.size();
        if (!BeginList(name, size)) return;
        list.resize(size);
        for (auto& element : list) Field(std::string_view{}, element);
        EndList();
    }

    template <class T, size_t N>
    void Field(std::string_view name, std::array<T, N>& list) {
        size_t size = N;
        if (!BeginList(name, size)) return;
        for (size_t i = 0; i < N && i < size; ++i) Field(std::string_view{}, list[i]);
        EndList();
    }

};

namespace detail {
template <class T>
constexpr RefSlot::Kind RefKindOf() {
    if constexpr (std::is_base_of_v<GameObject, T>)
        return RefSlot::Kind::GameObject;
    else if constexpr (std::is_base_of_v<Asset, T>)
        return RefSlot::Kind::Asset;
    else
        return RefSlot::Kind::Component;  // components and interfaces they implement
}
template <class T>
Object* PickComponent(GameObject& go) {
    T* t = go.GetComponent<T>();
    if (!t) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>)
        return t;
    else
        return dynamic_cast<Object*>(t);
}
}  // namespace detail

template <class T>
RefSlot RefSlot::For(Ref<T>& r) {
    RefSlot s;
    s.kind = detail::RefKindOf<T>();
    s.type = &typeid(T);
    s.ref = &r;
    s.get = [](void* p) -> Object* {
        T* t = static_cast<Ref<T>*>(p)->Get();
        if (!t) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return t;
        else
            return dynamic_cast<Object*>(t);
    };
    s.set = [](void* p, Object* o) -> bool {
        auto& ref = *static_cast<Ref<T>*>(p);
        if (!o) {
            ref.Reset();
            return true;
        }
        if (T* t = dynamic_cast<T*>(o)) {
            ref.Reset(t);
            return true;
        }
        return false;
    };
    if constexpr (detail::RefKindOf<T>() == Kind::Component) s.pick = &detail::PickComponent<T>;
    return s;
}

}  // namespace engine
