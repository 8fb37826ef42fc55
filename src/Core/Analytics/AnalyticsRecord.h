#pragma once
// One analytics record on its way to the providers: a borrowed view of a typed record (any type:
// a class or a plain value per event) together with its exact type. Providers test the type they
// know and read the record through As<T>(); records of other types are theirs to ignore. The view
// lives for the one Send call; a provider that keeps a record copies it.
//
//   if (const auto* e = record.As<EventNodeUpgraded>()) sdk.DesignEvent(...);
//
// The match is on the exact type: a provider asking for a base of the record's type gets null.
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Core::Analytics {

class AnalyticsRecord {
public:
    template <class T>
    static AnalyticsRecord Of(const T& payload) {
        static_assert(!std::is_same_v<T, AnalyticsRecord>, "a record view is not a record");
        return AnalyticsRecord(&payload, typeid(T));
    }

    template <class T>
    bool Is() const {
        return *_type == typeid(T);
    }
    template <class T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(_payload) : nullptr;
    }

    const std::type_info& type() const { return *_type; }
    // The record type's name without namespaces, for logs.
    std::string TypeName() const;

private:
    AnalyticsRecord(const void* payload, const std::type_info& type) : _payload(payload), _type(&type) {}

    const void* _payload;
    const std::type_info* _type;
};

}  // namespace Core::Analytics
