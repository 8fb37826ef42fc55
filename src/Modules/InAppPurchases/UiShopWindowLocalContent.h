#pragma once
// A level scene's own shop content: added to the window before the first frame, removed when
// the scene's object goes.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/ShopContentData.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopWindowLocalContent : public Core::MVVM::ZelBehaviour {
public:
    std::vector<ShopContentData> _localShopContent;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<UiShopWindow> _window;
};

}  // namespace Modules::InAppPurchases
