/*
 * Shared setup for the binding tests. The view model sits on the root and each binding on a child
 * of it, joined by property name. Bind leaves the child inactive for the test to set fields,
 * Activate then brings the first value, and Bound does both when the property is all the binding
 * needs.
 */
#pragma once
// A view model with one property of every kind the concrete bindings take, and a fixture that
// puts bindings on children of it (inactive while set up, so they subscribe on Activate).
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/GameObject.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

namespace bindings_test {

class ModelView : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Flag{false};
    Core::MVVM::ObservableData<int32_t> Level{0};
    Core::MVVM::ObservableData<float> Ratio{0.0f};
    Core::MVVM::ObservableData<std::string> Text{std::string()};
    Core::MVVM::ObservableData<glm::vec4> Tint{glm::vec4(1.0f)};
    Core::MVVM::ObservableData<engine::Ref<engine::Mesh>> MeshValue;
    Core::MVVM::ObservableData<engine::Ref<engine::Material>> MaterialValue;
    Core::MVVM::ObservableData<engine::LocalizedString> Title;
    Core::MVVM::ObservableData<engine::Ref<engine::GameObject>> Template;
    Core::MVVM::ObservableData<engine::Ref<engine::Transform>> LookAt;
    Core::MVVM::ObservableCommand<> OnHit;
    Core::MVVM::ObservableCommand<int32_t> OnGain;
    Core::MVVM::ObservableCommand<bool> OnToggle;

    // The names registered here are the strings tests pass to Bind, so a new member needs a line
    // here before a binding can find it.
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Flag", Flag);
        v.Property("Level", Level);
        v.Property("Ratio", Ratio);
        v.Property("Text", Text);
        v.Property("Tint", Tint);
        v.Property("MeshValue", MeshValue);
        v.Property("MaterialValue", MaterialValue);
        v.Property("Title", Title);
        v.Property("Template", Template);
        v.Property("LookAt", LookAt);
        v.Property("OnHit", OnHit);
        v.Property("OnGain", OnGain);
        v.Property("OnToggle", OnToggle);
    }
};

class BindingTest : public EngineTest {
protected:
    // The root must be declared before the model, because members are initialised in order and the
    // model is added to it.
    engine::GameObject& root = Create("root");
    ModelView& model = root.AddComponent<ModelView>();

    template <class B>
    B& Bind(const std::string& property, const std::string& name = "view") {
        auto& go = Create(name);
        // Switched off before the component is added, so the binding cannot start without its
        // property name.
        go.SetActive(false);
        go.transform().SetParent(&root.transform());
        auto& b = go.AddComponent<B>();
        b.property = property;
        return b;
    }
    static void Activate(engine::Component& c) { c.gameObject().SetActive(true); }
    template <class B>
    B& Bound(const std::string& property) {
        // Fields set on the returned binding come too late for the first value, so use Bind and
        // Activate when they matter to it.
        B& b = Bind<B>(property);
        Activate(b);
        return b;
    }
};

}  // namespace bindings_test
