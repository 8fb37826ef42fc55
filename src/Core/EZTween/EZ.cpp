#include "Core/EZTween/EZ.h"

namespace Core::EZTween {

std::shared_ptr<EZQueue> EZ::Spawn() { return std::make_shared<EZQueue>(EZQueue::SpawnKey()); }

}  // namespace Core::EZTween
