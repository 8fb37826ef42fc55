#pragma once
// Base of the bindings of an observable value. When created (Awake) it subscribes OnValue to
// the named property, which calls it at once with the current value, so a binding shows its
// model's state from its first frame; when destroyed it unsubscribes. Enabling and disabling
// do not change the subscription. Subclasses overriding Awake or OnDestroy call the base.
//
// Unsubscribing uses only the observable found when subscribing, and only while its view
// model lives: a view model destroyed first took its observables with it, so there is nothing
// to touch (and no lookup, hence no repeated warning, happens at destruction).
#include "Core/MVVM/ABinding.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ObservableDataReference.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM {

template <class T>
class ABindingData : public ABinding {
public:
    ObservableDataReference<T> reference;

    void Fields(engine::FieldVisitor& v) override {
        ABinding::Fields(v);
        v.Field("reference", reference);
    }

    // The observable, resolved on first use (see ABinding).
    ObservableData<T>* Data() {
        Complete(reference);
        return reference.Observable();
    }

    bool IsValid() override { return reference.IsValid(); }

    void Awake() override {
        if (ObservableData<T>* data = Data()) data->template AddListener<&ABindingData::OnValue>(this);
    }
    void OnDestroy() override {
        if (ObservableData<T>* data = reference.Cached()) data->template RemoveListener<&ABindingData::OnValue>(this);
    }

    virtual void OnValue(const T&) {}

protected:
    ABindingData() = default;
};

}  // namespace Core::MVVM
