/*
 * Keeps the splash object alive across scene loads and fills its bar with a tween whose queue is
 * held in _fill, so that a later Show or OnDestroy can stop it.
 */
#include "Modules/Splashscreen/ModelSplashscreen.h"

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZData.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Splashscreen::ModelSplashscreen, "ModelSplashscreen");

namespace Modules::Splashscreen {

void ModelSplashscreen::Awake() { engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject()); }

void ModelSplashscreen::OnDestroy() {
    if (_fill) _fill->Clear();
    _fill.reset();
}

void ModelSplashscreen::Show(const std::string& label) {
    Message.SetValue(label);
    // While already visible, only the message changes and the bar runs on.
    if (Visible.Value()) return;
    Visible.SetValue(true);
    Progress.SetValue(0.0f);
    if (_fill) _fill->Clear();
    engine::Ref<ModelSplashscreen> self(this);
    _fill = Core::EZTween::EZ::Spawn();
    // The callback tests a Ref because the model may be destroyed before the tween ends. QuadOut
    // starts fast: at 2.5 s of 5 the bar stands at 0.75.
    _fill->Tween(kFillSeconds, [self](const Core::EZTween::EZData& d) {
        if (ModelSplashscreen* splash = self.Get()) splash->Progress.SetValue(d.QuadOut());
    });
}

void ModelSplashscreen::Hide() { Visible.SetValue(false); }

}  // namespace Modules::Splashscreen
