#pragma once
// How often a customer's smile pop-up shows: a roll every `_delay` seconds (drawn anew after
// each roll) shows one with probability `_chance`; with `_checkForFailures`, the
// `_failuresCountToForce`-th counted failure forces one. Every pair is a range of seconds.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/FieldVisitor.h"

namespace Modules::Customers::Happiness {

struct ShowCustomersHappinessViewSettings {
    glm::vec2 _delay{1.0f, 1.0f};              // seconds between two rolls
    glm::vec2 _duration{2.0f, 4.0f};           // seconds a pop-up stays up
    glm::vec2 _blockViewDuration{3.0f, 3.0f};  // seconds a customer cannot pop up again
    float _chance = 0.25f;                     // 0..1
    bool _checkForFailures = true;
    int32_t _failuresCountToForce = 4;

    glm::vec2 RandomDelay() const { return _delay; }
    glm::vec2 RandomDuration() const { return _duration; }
    glm::vec2 BlockViewDuration() const { return _blockViewDuration; }
    float Chance() const { return _chance; }
    bool CheckForFailures() const { return _checkForFailures; }
    int32_t FailuresCountToForce() const { return _failuresCountToForce; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_delay", _delay);
        v.Field("_duration", _duration);
        v.Field("_blockViewDuration", _blockViewDuration);
        v.Field("_chance", _chance);
        v.Field("_checkForFailures", _checkForFailures);
        v.Field("_failuresCountToForce", _failuresCountToForce);
    }
};

}  // namespace Modules::Customers::Happiness
