#pragma once
// EZ: the tween engine's entry point. Each call gives a fresh, empty queue; the caller keeps it
// only to Clear or Forward it later, a running queue stays alive by itself until it ends.
#include <memory>

#include "Core/EZTween/EZQueue.h"

namespace Core::EZTween {

class EZ {
public:
    static std::shared_ptr<EZQueue> Spawn();

    EZ() = delete;
};

}  // namespace Core::EZTween
