#pragma once
// Shows one VIP's order on its bubble: "x{missing}" whenever the delivered count changes, the
// VIP's own time left, and the bubble while UIVisible.
#include <cstdint>

#include "Modules/VipCustomer/UI/VipCustomerView.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::UI {

class VipCustomerPresenter : public engine::Behaviour {
public:
    engine::Ref<VipCustomerModel> _model;
    engine::Ref<VipCustomerView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A pooled VIP's next visit: the bubble shows its new order and time.
    void Restart();

    // "x{n}" with n = required - spent limited to 0..required.
    static std::string MissingText(int32_t required, int32_t spent);

private:
    void OnSpent(const int32_t& spent);
    void OnVisible(const bool& visible);

    engine::Ref<VipCustomerModel> _subscribed;
    int32_t _lastSeconds = INT32_MIN;
};

}  // namespace Modules::VipCustomer::UI
