#pragma once
// One helper offer: the helper's template, its nickname, its capacity (written into the
// helper's stack) and its speed figure (only shown), with the full scales of the window's bars.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Object.h"

namespace Modules::HelperPlayer {

class HelperPlayerModel;

struct HelperPlayerData {
    engine::Ref<HelperPlayerModel> Prefab;
    std::string Nickname;
    int32_t Capacity = 0;
    int32_t MaxCapacity = 0;
    float Speed = 0;
    float MaxSpeed = 0;

    HelperPlayerData() = default;
    HelperPlayerData(engine::Ref<HelperPlayerModel> prefab, std::string nickname, int32_t capacity,
                     int32_t maxCapacity, float speed, float maxSpeed)
        : Prefab(std::move(prefab)), Nickname(std::move(nickname)), Capacity(capacity), MaxCapacity(maxCapacity),
          Speed(speed), MaxSpeed(maxSpeed) {}

    bool operator==(const HelperPlayerData& other) const {
        return Prefab.SameAs(other.Prefab) && Nickname == other.Nickname && Capacity == other.Capacity &&
               MaxCapacity == other.MaxCapacity && Speed == other.Speed && MaxSpeed == other.MaxSpeed;
    }
};

}  // namespace Modules::HelperPlayer
