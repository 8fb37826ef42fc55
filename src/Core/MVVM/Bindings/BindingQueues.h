#pragma once
// The tween queues a binding started and has not seen end, for bindings that may run several
// at once: all of them are cleared together when the binding is disabled or destroyed, so no
// step writes into an object whose binding has gone. Finished queues are dropped at the next
// Start, so the list stays as long as the number of animations overlapping at a time.
#include <memory>
#include <vector>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZQueue.h"

namespace Core::MVVM::Bindings {

class BindingQueues {
public:
    EZTween::EZQueue& Start() {
        std::erase_if(_queues, [](const std::shared_ptr<EZTween::EZQueue>& q) { return !q->IsRunning(); });
        return *_queues.emplace_back(EZTween::EZ::Spawn());
    }
    void Clear() {
        for (auto& q : _queues) q->Clear();
        _queues.clear();
    }
    size_t Running() const {
        size_t n = 0;
        for (const auto& q : _queues) n += q->IsRunning() ? 1 : 0;
        return n;
    }

private:
    std::vector<std::shared_ptr<EZTween::EZQueue>> _queues;
};

}  // namespace Core::MVVM::Bindings
