#pragma once
// One pick-up of money on a looter's loot channel: which currency and how much.
#include <cstdint>

namespace Modules::Looting {

class LootableDefinition;

class SignalLoot {
public:
    SignalLoot() = default;
    SignalLoot(LootableDefinition* definition, int32_t amount) : _definition(definition), _amount(amount) {}

    LootableDefinition* Definition() const { return _definition; }
    int32_t Amount() const { return _amount; }

private:
    LootableDefinition* _definition = nullptr;
    int32_t _amount = 0;
};

}  // namespace Modules::Looting
