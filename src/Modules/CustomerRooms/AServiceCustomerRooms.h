/*
 * Watches the rooms of one kind and flags those that are due for a stop. When the room set
 * changes, OnRoomsChanged subscribes to the reservation counter of each new room that passes the
 * filter; a change of such a counter runs OnPassed, which sets MustBeStopped. The flag is only a
 * request, as nothing here sets IsStopped.
 */
#pragma once
// Marks rooms to stop: every StopCount-th reservation of a room marks it while fewer than
// _maxStoppedRoomsCount rooms of the filter are marked or stopped. The marking walk covers every
// room of the kind, filter or not, as a room's own counter decides. Rooms are kept as Refs;
// destroyed ones are skipped.
#include <cstdint>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Modules/CustomerRooms/ACustomerRoom.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerRooms {

template <class T>
class AServiceCustomerRooms : public ::Core::MVVM::AViewModel {
public:
    // With 0 the limit is reached from the start and no room is marked.
    int32_t _maxStoppedRoomsCount = 2;

    static ::Core::DependencyManagement::EntitySet<T>& Rooms() { return T::Rooms(); }

    int BlockedRoomsCount() {
        int blocked = 0;
        for (const engine::Ref<T>& member : Rooms().Items()) {
            T* room = member.Get();
            // A room that is both marked and stopped takes up one place, not two.
            if (room && RoomFilter(*room) && (room->MustBeStopped.Value() || room->IsStopped.Value())) ++blocked;
        }
        return blocked;
    }
    bool MaxBlockedRoomsCountReached() { return BlockedRoomsCount() >= _maxStoppedRoomsCount; }

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_maxStoppedRoomsCount", _maxStoppedRoomsCount);
    }

    void Awake() override {
        // Runs before any room is filtered, so a derived class can prepare here what its
        // RoomFilter reads.
        OnAwake();
        Rooms().template AddListener<&AServiceCustomerRooms::OnRoomsChanged>(this);
    }

    void OnDestroy() override {
        Rooms().template RemoveListener<&AServiceCustomerRooms::OnRoomsChanged>(this);
        // Walks the own list rather than Rooms(), because a disabled room has left the set but
        // still holds the listener.
        for (const engine::Ref<T>& member : _rooms)
            if (T* room = member.Get()) room->PassedCustomersCount.template RemoveListener<&AServiceCustomerRooms::OnPassed>(this);
        _rooms.clear();
        OnDestroyOverride();
    }

protected:
    virtual void OnAwake() {}
    virtual void OnDestroyOverride() {}
    virtual bool RoomFilter(T&) { return true; }

private:
    bool Listens(const T* room) const {
        for (const engine::Ref<T>& member : _rooms)
            if (member.Get() == room) return true;
        return false;
    }

    void OnRoomsChanged(const std::vector<engine::Ref<T>>& members) {
        for (const engine::Ref<T>& member : members) {
            T* room = member.Get();
            // A room that is disabled and enabled again comes back in the set; Listens keeps it
            // from being subscribed twice.
            if (!room || !RoomFilter(*room) || Listens(room)) continue;
            _rooms.emplace_back(room);
            room->PassedCustomersCount.template AddListener<&AServiceCustomerRooms::OnPassed>(this);
        }
    }

    void OnPassed(const int32_t&) {
        if (BlockedRoomsCount() >= _maxStoppedRoomsCount) return;
        for (const engine::Ref<T>& member : Rooms().Items()) {
            T* room = member.Get();
            if (!room || room->MustBeStopped.Value()) continue;
            const int32_t passed = room->PassedCustomersCount.Value();
            const int32_t every = room->StopCount();
            // With a StopCount of 5, counts 5 and 10 pass and 6 does not. Zero reservations would
            // also divide evenly, so they are ruled out first, as is a zero divisor.
            if (passed <= 0 || every == 0 || passed % every != 0) continue;
            room->MustBeStopped.SetValue(true);
            if (BlockedRoomsCount() >= _maxStoppedRoomsCount) break;
        }
    }

    std::vector<engine::Ref<T>> _rooms;
};

}  // namespace Modules::CustomerRooms
