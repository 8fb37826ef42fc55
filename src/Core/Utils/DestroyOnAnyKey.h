#pragma once
// Destroys its object once any key, pointer button or touch is held (a "tap to continue" hint).
#include "engine/Behaviour.h"

namespace Core::Utils {

class DestroyOnAnyKey : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace Core::Utils
