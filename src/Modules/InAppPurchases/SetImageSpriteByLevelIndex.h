#pragma once
// An image whose sprite follows the level index (clamped to the list; unchanged when it is empty).
#include <cstdint>
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"

namespace Modules::InAppPurchases {

class SetImageSpriteByLevelIndex : public Core::MVVM::ZelBehaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> _sprites;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnLevelIndex(const int32_t& index);

private:
    engine::Ref<engine::Image> _image;
    bool _listening = false;
};

}  // namespace Modules::InAppPurchases
