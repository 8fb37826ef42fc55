#pragma once
// Hands customers to free stations of one kind. Customers line up in the TransformQueue on the
// same object; the front one asks TryLocate every frame and gets a uniformly random available
// station among Items (no preference by distance, order or load).
//
// TryLocate counts the qualifying stations once and walks them again to the drawn one; the
// filter is a template parameter, so a filtered search builds no list and no heap predicate.
// Destroyed stations never qualify.
#include <span>

#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/Helper.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/CustomerSystem/ACustomer.h"
#include "Modules/CustomerSystem/Dispatching/TransformQueue.h"
#include "Modules/Navigation/NavMeshTarget.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::Dispatching {

template <class T>
class CustomerDispatcher : public ::Core::MVVM::ZelBehaviour {
public:
    TransformQueue& Queue() { return *ResolveComponent<TransformQueue>(true); }

    // The candidate stations.
    virtual std::span<const engine::Ref<T>> Items() = 0;

    void Enqueue(ACustomer& subject) { Queue().Enqueue(subject.Tf()); }
    void Dequeue(ACustomer& subject) { Queue().Dequeue(subject.Tf()); }
    Navigation::NavMeshTarget GetPosition(ACustomer& subject) { return Queue().GetPosition(subject.Tf()); }
    bool CheckReady(ACustomer& subject) { return Queue().CheckReady(subject.Tf()); }

    virtual bool CheckAvailable(T& e) { return e.CheckAvailabile(); }

    bool NoItems() {
        for (const engine::Ref<T>& item : Items())
            if (item.IsAlive()) return false;
        return true;
    }

    bool TryLocate(T*& result) {
        return TryLocate(result, [](T&) { return true; });
    }

    template <class Filter>
    bool TryLocate(T*& result, Filter&& filter) {
        const std::span<const engine::Ref<T>> items = Items();
        // The engine's generator, seeded by the run, so a scripted run repeats its choices.
        const engine::Ref<T>* picked = ::Core::Utils::RandomUtils::PickQualifying(
            items, [&](const engine::Ref<T>& item) { return Qualifies(item, filter); });
        result = picked ? picked->Get() : nullptr;
        return result != nullptr;
    }

private:
    template <class Filter>
    bool Qualifies(const engine::Ref<T>& item, Filter& filter) {
        T* station = item.Get();
        return station && filter(*station) && CheckAvailable(*station);
    }
};

}  // namespace Modules::CustomerSystem::Dispatching
