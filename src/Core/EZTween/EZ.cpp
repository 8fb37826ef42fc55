#include "Core/EZTween/EZ.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Core::EZTween {

namespace {
// Hands out the blocks that hold a queue with its shared count, keeping freed ones for the next
// Spawn: a game that keeps starting queues allocates none once as many were out at once.
template <class T>
struct QueueAllocator {
    using value_type = T;
    QueueAllocator() = default;
    template <class U>
    QueueAllocator(const QueueAllocator<U>&) noexcept {}

    struct Blocks {
        std::vector<void*> list;
        ~Blocks() {
            for (void* block : list) ::operator delete(block);
        }
    };
    static std::vector<void*>& FreeBlocks() {
        static Blocks blocks;
        return blocks.list;
    }
    T* allocate(size_t n) {
        auto& blocks = FreeBlocks();
        if (n != 1 || blocks.empty()) return static_cast<T*>(::operator new(n * sizeof(T)));
        void* block = blocks.back();
        blocks.pop_back();
        return static_cast<T*>(block);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1) {
            try {
                FreeBlocks().push_back(p);
                return;
            } catch (...) {
            }
        }
        ::operator delete(p);
    }
    template <class U>
    bool operator==(const QueueAllocator<U>&) const noexcept {
        return true;
    }
};
}  // namespace

std::shared_ptr<EZQueue> EZ::Spawn() {
    return std::allocate_shared<EZQueue>(QueueAllocator<EZQueue>(), EZQueue::SpawnKey());
}

}  // namespace Core::EZTween
