#pragma once
// Drives the leave path and goes back to its pool at its end.
#include "Modules/Courier/States/SCourierAbstract.h"

namespace Modules::Courier::States {

class SCourierLeave final : public SCourierPath {
public:
    void Enter() override;
    void Tick() override;
};

}  // namespace Modules::Courier::States
