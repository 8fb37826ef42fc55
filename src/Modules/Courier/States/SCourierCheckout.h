#pragma once
// One second at the counter while the order is handed over; the hand-over may outlast it.
#include "Modules/Courier/States/SCourierAbstract.h"

namespace Modules::Courier::States {

class SCourierCheckout final : public SCourierAbstract {
public:
    static constexpr float kSeconds = 1.0f;
    float _delay = 0.0f;  // seconds in the state

    void Enter() override;
    void Tick() override;
};

}  // namespace Modules::Courier::States
