#pragma once
// Shared helpers of the whole game. The rules other code relies on:
// - Floor distances ignore height: SqrDistance is (dx)^2 + (dz)^2, WithinRadius is strictly
//   below the radius.
// - LerpParabolic interpolates with t clamped to [0, 1] and lifts by (1 - t) * (4 * height * t)
//   with t unclamped, so it lies on `from` at 0, on `to` at 1 and `height` above the midpoint at 0.5.
// - Random item and enum picks use Helper's own generator (Rnd, seeded from the clock, never by the
//   game); Chance and the point picks use the engine's random source.
// - Empty or absent collections give the element type's empty value ({}), never an error.
//
// Timestamps (ComputeIntegerTimestamp, ToIntegerTimestamp): whole seconds from 1970-01-01 00:00 to
// the local clock reading taken as if it were universal time (no zone conversion), truncated to a
// 32-bit signed count (saturating past 2038). That is the format stored values already use, so it
// is kept; what it means: the count jumps with the local offset. Moving the device to another zone,
// or daylight saving starting or ending, moves it by the change of offset (typically one hour
// forward or back) although no real time passed, so an interval measured across such a change is
// off by that much (a cooldown may end an hour early or late); setting the device clock moves it
// like any wall-clock reading.
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "engine/Bounds.h"
#include "engine/Collider.h"
#include "engine/Clock.h"
#include "engine/FieldVisitor.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/RandomGenerator.h"
#include "engine/Transform.h"

namespace Core::Utils {

namespace detail {
// The component a collection element stands for: a pointer, or a Ref (null when dead).
template <class E>
auto* PointerOf(const E& element) {
    if constexpr (requires { element.Get(); })
        return element.Get();
    else
        return element;
}
}  // namespace detail

// A collider shape the point picks can sample.
template <class C>
concept ColliderShape = requires(const C& collider, glm::vec3 point) {
    { collider.bounds() } -> std::convertible_to<engine::Bounds>;
    { collider.ClosestPoint(point) } -> std::convertible_to<glm::vec3>;
};

struct Helper {
    // Helper's own general-purpose generator, seeded once from the run's seed (see RunSeed).
    static engine::RandomGenerator& Rnd();

    // True when an engine random value in [0, 1] is below p (p = 0 is never true).
    static bool Chance(float p);

    // The element at an index drawn from Rnd in [0, count); a range without a size is counted by
    // walking it first. Empty: the element type's empty value.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandomItem(R&& items) {
        const auto count = static_cast<int>(std::ranges::distance(items));
        if (count <= 0) return {};
        return *std::ranges::next(std::ranges::begin(items), Rnd().Range(0, count));
    }

    // One of the enum's declared values (engine::EnumNames<E>), uniformly, through Rnd.
    template <class E>
        requires std::is_enum_v<E>
    static E GetRandomEnum() {
        constexpr auto& values = engine::EnumNames<E>::values;
        constexpr int count = static_cast<int>(std::size(values));
        return static_cast<E>(values[Rnd().Range(0, count)].value);
    }

    // The element at |hash(seed) mod count|. The hash of an integer seed is the seed itself
    // (truncated to 32 bits); of any other seed, std::hash truncated to 32 bits.
    template <std::ranges::random_access_range R, class S>
    static std::ranges::range_value_t<R> GetHashedItem(const R& list, const S& seed) {
        const auto count = static_cast<int64_t>(std::ranges::size(list));
        if (count == 0) return {};
        int32_t hash = 0;
        if constexpr (std::is_integral_v<S> || std::is_enum_v<S>)
            hash = static_cast<int32_t>(seed);
        else
            hash = static_cast<int32_t>(std::hash<S>{}(seed));
        return std::ranges::begin(list)[static_cast<std::ptrdiff_t>(std::llabs(hash % count))];
    }

    // The element at index clamped to [0, count - 1]; absent or empty: the empty value.
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> ElementAtClamped(const R& list, int index) {
        const auto count = static_cast<int64_t>(std::ranges::size(list));
        if (count == 0) return {};
        const int64_t i = index < 0 ? 0 : (index >= count ? count - 1 : index);
        return std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i)];
    }
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> ElementAtClamped(const R* list, int index) {
        if (!list) return {};
        return ElementAtClamped(*list, index);
    }

    static float SqrDistance(glm::vec3 p, glm::vec3 q);
    static float SqrDistance(const engine::Transform& a, const engine::Transform& b) {
        return SqrDistance(a.position(), b.position());
    }
    static bool WithinRadius(glm::vec3 p, glm::vec3 q, float radius);
    static bool WithinRadius(const engine::Transform& a, const engine::Transform& b, float radius) {
        return WithinRadius(a.position(), b.position(), radius);
    }

    static glm::vec3 LerpParabolic(glm::vec3 from, glm::vec3 to, float t, float height);

    // The component whose world position is closest on the floor (SqrDistance) to point; of equal
    // distances the later one. Dead or null entries are passed over; none for an empty input.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> FindClosest(glm::vec3 point, const R& components) {
        std::ranges::range_value_t<R> best{};
        bool found = false;
        float bestDistance = 0;
        for (const auto& candidate : components) {
            const auto* component = detail::PointerOf(candidate);
            if (!component) continue;
            const float d = SqrDistance(point, component->transform().position());
            if (!found || d <= bestDistance) {
                best = candidate;
                bestDistance = d;
                found = true;
            }
        }
        return best;
    }

    // x and z uniform in centre +- extent (engine floats, ends included), y = 0.
    static glm::vec3 RandomPointInBounds(const engine::Bounds& box);

    // Large enough that a shape filling only a few percent of its box (a thin box turned 45
    // degrees fills about 2%) practically never gives up; each try is a few float operations.
    static constexpr int kMaxPointTries = 1024;
    // A point at height 0 inside the collider: RandomPointInBounds on its bounding box (taken once)
    // until the collider's closest point to the candidate lies within 0.00001 of it. After
    // kMaxPointTries misses (a collider with no such point, or hardly any) it gives up with a
    // warning and returns the centre of the bounding box. Any shape with bounds() and
    // ClosestPoint() serves (engine::BoxCollider, engine::SphereCollider); a collider held by its
    // base type goes through the overload below.
    template <ColliderShape C>
    static glm::vec3 RandomPointInCollider(const C& collider) {
        const engine::Bounds box = collider.bounds();
        for (int attempt = 0; attempt < kMaxPointTries; ++attempt) {
            const glm::vec3 candidate = RandomPointInBounds(box);
            const glm::vec3 offset = collider.ClosestPoint(candidate) - candidate;
            if (glm::dot(offset, offset) < 9.99999944e-11f) return candidate;
        }
        if constexpr (std::is_base_of_v<engine::Object, C>)
            WarnNoPointInCollider(&collider);
        else
            WarnNoPointInCollider(nullptr);
        return box.center;
    }
    // The same for a box or sphere collider held as engine::Collider; throws std::invalid_argument
    // for any other shape.
    static glm::vec3 RandomPointInCollider(const engine::Collider& collider);

    // Composite formatting with numbered placeholders (engine::Format, invariant number format).
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return engine::Format(format, args...);
    }

    // The object's component of type T, added when it has none.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    // Whole seconds of the engine clock's local reading taken as universal time (see above).
    static int32_t ComputeIntegerTimestamp();
    // The same count for a given reading (its zone offset is the local one it was taken in).
    static int32_t ToIntegerTimestamp(engine::WallTime time);

private:
    static void WarnNoPointInCollider(const engine::Object* collider);
};

}  // namespace Core::Utils
