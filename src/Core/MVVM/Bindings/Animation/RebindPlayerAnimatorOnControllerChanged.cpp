/*
 * Pushes the player's current values into the Animator it is given. React looks up each observable
 * by name and writes its value under a parameter hash that is computed once and shared by all
 * instances. An observable that is not found leaves its parameter as the new controller set it.
 */
#include "Core/MVVM/Bindings/Animation/RebindPlayerAnimatorOnControllerChanged.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "Core/MVVM/ViewModelUtil.h"
#include "engine/Animation/Animator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Animation::RebindPlayerAnimatorOnControllerChanged,
                          "RebindPlayerAnimatorOnControllerChanged");

namespace Core::MVVM::Bindings::Animation {

namespace {
// Each name serves both as Animator parameter and as observable, so the two must be spelled alike.
constexpr std::array<std::string_view, 8> kFlags = {"IsHolding",  "IsWorking",  "IsWorking1", "IsWorking2",
                                                    "IsWorking3", "IsWorking4", "IsWorking5", "BoosterSpeedActive"};

// flags[i] is the hash of kFlags[i]; React relies on the shared index.
struct Ids {
    int32_t moveSpeed;
    std::array<int32_t, kFlags.size()> flags;
};

// The static is filled on the first call, so later swaps hash no strings.
const Ids& ParameterIds() {
    static const Ids ids = [] {
        Ids made{engine::Animator::StringToHash("MoveSpeed"), {}};
        for (size_t i = 0; i < kFlags.size(); ++i) made.flags[i] = engine::Animator::StringToHash(kFlags[i]);
        return made;
    }();
    return ids;
}
}  // namespace

void RebindPlayerAnimatorOnControllerChanged::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_player", _player);
}

void RebindPlayerAnimatorOnControllerChanged::React(engine::Animator& animator) {
    AViewModel* player = _player.Get();
    // Without a player the controller keeps its own values.
    if (!player) return;
    const Ids& ids = ParameterIds();
    if (auto* speed = ViewModelUtil::GetData<float>(player, "MoveSpeed")) animator.SetFloat(ids.moveSpeed, speed->Value());
    for (size_t i = 0; i < kFlags.size(); ++i)
        if (auto* flag = ViewModelUtil::GetData<bool>(player, kFlags[i])) animator.SetBool(ids.flags[i], flag->Value());
}

}  // namespace Core::MVVM::Bindings::Animation
