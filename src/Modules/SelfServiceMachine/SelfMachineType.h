#pragma once
// What a self-service machine does to the items loaded into it.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::SelfServiceMachine {

enum class SelfMachineType : int32_t { Washing = 0, Ironing = 1, Converting = 2 };

}  // namespace Modules::SelfServiceMachine

template <>
struct engine::EnumNames<Modules::SelfServiceMachine::SelfMachineType> {
    static constexpr EnumName values[] = {{"Washing", 0}, {"Ironing", 1}, {"Converting", 2}};
};
