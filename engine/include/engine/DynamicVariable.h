#pragma once
// A dynamic variable of the publisher SDK: one named value the publisher's back end can change at
// run time (a switch, a delay, a text). Read its current value, subscribe with an immediate call
// (the listener hears the current value at once and again after every change), unsubscribe.
// Variables are made and owned by the PublisherSdk; game code never creates one.
//
// A listener that throws while hearing a change is logged and the other listeners still hear it;
// the immediate call on subscription is not guarded, so its exception reaches the subscriber.
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/Listener.h"
#include "engine/Log.h"

namespace engine {

class PublisherSdk;

class DynamicVariableBase {
public:
    virtual ~DynamicVariableBase() = default;
    DynamicVariableBase(const DynamicVariableBase&) = delete;
    DynamicVariableBase& operator=(const DynamicVariableBase&) = delete;

    const std::string& name() const { return _name; }
    virtual const std::type_info& valueType() const = 0;

protected:
    DynamicVariableBase(PublisherSdk& sdk, std::string name) : _sdk(&sdk), _name(std::move(name)) {}
    // Tells the SDK's call record about a subscription change.
    void RecordSubscription(bool subscribed) const;

private:
    PublisherSdk* _sdk;  // the owner; it outlives its variables
    std::string _name;
};

template <class T>
class DynamicVariable final : public DynamicVariableBase {
public:
    using Handler = Listener<void(const T&)>;

    DynamicVariable(PublisherSdk& sdk, std::string name, T initial)
        : DynamicVariableBase(sdk, std::move(name)), _value(std::move(initial)) {}

    const std::type_info& valueType() const override { return typeid(T); }
    const T& Value() const { return _value; }

    // The back end delivers a value; listeners hear it when it differs from the current one.
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        const T current = _value;  // a listener may deliver again while this walk runs
        _listeners.ForEach([&](const Handler& handler) { Guarded(nullptr, [&] { handler(current); }); });
    }

    // Held once: adding an equal handler again changes nothing but the immediate call.
    void AddListener(const Handler& handler) {
        if (!handler.IsSet()) return;
        RecordSubscription(true);
        _listeners.Add(handler);
        handler(_value);
    }
    void RemoveListener(const Handler& handler) {
        RecordSubscription(false);
        _listeners.Remove(handler);
    }
    size_t ListenerCount() const { return _listeners.Count(); }

private:
    T _value;
    ListenerList<void(const T&)> _listeners;
};

}  // namespace engine
