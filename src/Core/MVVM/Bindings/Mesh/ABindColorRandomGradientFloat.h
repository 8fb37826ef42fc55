#pragma once
// The palette colour bindings: a colour property of the renderer's own material at `matIndex`
// takes the palette gradient of the skin number, evaluated at the progress value, whenever
// either changes. Both observables are followed from creation to destruction (each calls at
// once when followed). A reference that does not resolve is skipped: the other is still
// followed, but nothing is coloured until both values are known. A skin number outside the
// palette is clamped to it with one warning per binding, as is the material index.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/Bindings/Mesh/MaterialSlot.h"
#include "Core/MVVM/ObservableDataReference.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/GradientPalette.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM::Bindings::Mesh {

template <class TRenderer>
class ABindColorRandomGradientFloat : public ZelBehaviour {
public:
    ObservableDataReference<float> reference;
    ObservableDataReference<int32_t> skinReference;
    int32_t matIndex = 0;
    std::string colorName;
    engine::Ref<Utils::GradientPalette> gradientPalette;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("reference", reference);
        v.Field("skinReference", skinReference);
        v.Field("matIndex", matIndex);
        v.Field("colorName", colorName);
        v.Field("gradientPalette", gradientPalette);
    }

    void Awake() override {
        Complete(reference);
        Complete(skinReference);
        if (auto* skin = skinReference.Observable()) skin->template AddListener<&ABindColorRandomGradientFloat::OnSkin>(this);
        if (auto* progress = reference.Observable())
            progress->template AddListener<&ABindColorRandomGradientFloat::OnProgress>(this);
    }
    void OnDestroy() override {
        if (auto* skin = skinReference.Cached()) skin->template RemoveListener<&ABindColorRandomGradientFloat::OnSkin>(this);
        if (auto* progress = reference.Cached())
            progress->template RemoveListener<&ABindColorRandomGradientFloat::OnProgress>(this);
    }

protected:
    ABindColorRandomGradientFloat() = default;

private:
    template <class Reference>
    void Complete(Reference& r) {
        if (!r.viewModel.IsAlive()) r.viewModel.Reset(GetComponentInParent<AViewModel>(true));
    }
    void OnSkin(const int32_t& value) {
        _skin = value;
        _hasSkin = true;
        Apply();
    }
    void OnProgress(const float& value) {
        _progress = value;
        _hasProgress = true;
        Apply();
    }
    void Apply() {
        if (!_hasSkin || !_hasProgress) return;
        const Utils::GradientPalette* palette = gradientPalette.Get();
        if (!palette) return;
        const int item = ClampIndex(_skin, static_cast<int>(palette->items.size()), _warnedSkin, "Skin", *this);
        if (item < 0) return;
        engine::Material* m = MaterialAt(*ResolveComponent<TRenderer>(true), matIndex, _warnedMaterial, *this);
        if (m) m->SetColor(colorName, palette->items[static_cast<size_t>(item)].Evaluate(_progress));
    }

    int32_t _skin = 0;
    float _progress = 0;
    bool _hasSkin = false;
    bool _hasProgress = false;
    bool _warnedSkin = false;
    bool _warnedMaterial = false;
};

}  // namespace Core::MVVM::Bindings::Mesh
