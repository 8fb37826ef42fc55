#pragma once
// Drives the entry path to the counter; at its end it waits for a free counter.
#include "Modules/Courier/States/SCourierAbstract.h"

namespace Modules::Courier::States {

class SCourierEnter final : public SCourierPath {
public:
    void Enter() override;
    void Tick() override;
};

}  // namespace Modules::Courier::States
