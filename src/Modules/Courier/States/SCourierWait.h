#pragma once
// Pending at the counter until it can sell the whole order.
#include "Modules/Courier/States/SCourierAbstract.h"

namespace Modules::Courier::States {

class SCourierWait final : public SCourierAbstract {
public:
    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::Courier::States
