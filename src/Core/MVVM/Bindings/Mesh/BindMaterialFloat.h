#pragma once
// Sets the number property `colorName` of the material asset `materialReference` itself, so
// every renderer sharing that asset changes.
#include <string>

#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"

namespace Core::MVVM::Bindings::Mesh {

class BindMaterialFloat : public ABindingData<float> {
public:
    engine::Ref<engine::Material> materialReference;
    std::string colorName;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings::Mesh
