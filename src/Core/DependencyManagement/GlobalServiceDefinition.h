#pragma once
// Data asset that creates its service from a template object on first use. Instance() answers
// the live copy, or makes a new one in the active scene (the first read, or after the copy was
// destroyed, e.g. with its scene) and tells the instance listeners. The copy is not kept across
// scene loads by this class; a service that needs that does it itself when created.
#include <stdexcept>

#include "Core/MVVM/ObservableData.h"
#include "engine/Application.h"
#include "engine/Asset.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"

namespace Core::DependencyManagement {

template <class T>
class GlobalServiceDefinition : public engine::Asset {
public:
    using InstanceListener = typename MVVM::ObservableData<engine::Ref<T>>::ValueListener;

    // The template object (a component of type T).
    engine::Ref<T> prefab;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("prefab", prefab);
    }

    T& Instance() {
        if (T* live = _instance.Value().Get()) return *live;
        T& created = CreateInstance();
        _instance.SetValue(engine::Ref<T>(&created));
        return created;
    }

    // The live copy, without making one; null when there is none.
    T* Live() const { return _instance.Value().Get(); }

    // A new copy of the template in the active scene. Throws "Application stopped" when the
    // application is not playing, MissingReferenceError when no template is set.
    T& CreateInstance() {
        if (!engine::Engine::Current().application().isPlaying) throw std::runtime_error("Application stopped");
        return engine::Instantiate(*prefab);
    }

    // Held once, called at once with the current copy (or none), then at every new copy.
    void AddInstanceListener(const InstanceListener& listener) { _instance.AddListener(listener); }
    void RemoveInstanceListener(const InstanceListener& listener) { _instance.RemoveListener(listener); }
    template <auto Method, class C>
    void AddInstanceListener(C* receiver) {
        _instance.template AddListener<Method>(receiver);
    }
    template <auto Method, class C>
    void RemoveInstanceListener(C* receiver) {
        _instance.template RemoveListener<Method>(receiver);
    }

protected:
    GlobalServiceDefinition() = default;

private:
    MVVM::ObservableData<engine::Ref<T>> _instance;
};

}  // namespace Core::DependencyManagement
