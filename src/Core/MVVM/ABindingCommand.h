#pragma once
// Base of the bindings of a command: ABindingCommand<> for a command without a payload,
// ABindingCommand<T> for one with a payload of T. Subscribes OnCommand when created (Awake),
// with no immediate call, and unsubscribes when destroyed, as ABindingData does.
#include "Core/MVVM/ABinding.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableCommandReference.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM {

template <class T = void>
class ABindingCommand : public ABinding {
public:
    ObservableCommandReference<T> reference;

    void Fields(engine::FieldVisitor& v) override {
        ABinding::Fields(v);
        v.Field("reference", reference);
    }

    ObservableCommand<T>* Command() {
        Complete(reference);
        return reference.Observable();
    }

    bool IsValid() override { return reference.IsValid(); }

    void Awake() override {
        if (ObservableCommand<T>* command = Command())
            command->template AddListener<&ABindingCommand::OnCommand>(this);
    }
    void OnDestroy() override {
        if (ObservableCommand<T>* command = reference.Cached())
            command->template RemoveListener<&ABindingCommand::OnCommand>(this);
    }

    virtual void OnCommand(const T&) {}

protected:
    ABindingCommand() = default;
};

template <>
class ABindingCommand<void> : public ABinding {
public:
    ObservableCommandReference<> reference;

    void Fields(engine::FieldVisitor& v) override {
        ABinding::Fields(v);
        v.Field("reference", reference);
    }

    ObservableCommand<>* Command() {
        Complete(reference);
        return reference.Observable();
    }

    bool IsValid() override { return reference.IsValid(); }

    void Awake() override {
        if (ObservableCommand<>* command = Command()) command->AddListener<&ABindingCommand::OnCommand>(this);
    }
    void OnDestroy() override {
        if (ObservableCommand<>* command = reference.Cached()) command->RemoveListener<&ABindingCommand::OnCommand>(this);
    }

    virtual void OnCommand() {}

protected:
    ABindingCommand() = default;
};

}  // namespace Core::MVVM
