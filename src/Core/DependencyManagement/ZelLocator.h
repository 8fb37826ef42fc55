#pragma once
// The service locator. Per type T it keeps one SingleContainer (the registered service) and
// one EntitySet (every live member), created on first use and kept for the whole run: a
// reference taken once stays valid. This per-type storage is the game's only global state.
//
// Convention: a single service keeps ZelLocator::Single<Self>() as `Container`, attaches
// itself when created and detaches when destroyed; consumers resolve at the moment of use.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "engine/Object.h"

namespace Core::DependencyManagement {

class ZelLocator {
public:
    ZelLocator() = delete;

    template <class T>
    static SingleContainer<T>& Single() {
        return StorageOf<T>().single;
    }

    template <class T>
    static EntitySet<T>& Set() {
        return StorageOf<T>().set;
    }

    // Single<T>().Resolve(ignoreEmpty): throws "Service <T> not registered" when empty.
    template <class T>
    static engine::Ref<T> Resolve(bool ignoreEmpty = false) {
        return Single<T>().Resolve(ignoreEmpty);
    }

private:
    template <class T>
    struct Storage {
        SingleContainer<T> single;
        EntitySet<T> set;
    };

    template <class T>
    static Storage<T>& StorageOf() {
        static Storage<T> storage;
        return storage;
    }
};

}  // namespace Core::DependencyManagement
