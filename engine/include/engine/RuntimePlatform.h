#pragma once
// The platforms a build can run on, for content that keeps objects on some platforms only. Our
// builds are the desktop players; the mobile ones are named for such content.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace engine {

enum class RuntimePlatform : int32_t { OSXPlayer = 1, WindowsPlayer = 2, IPhonePlayer = 8, Android = 11, LinuxPlayer = 13 };
template <>
struct EnumNames<RuntimePlatform> {
    static constexpr EnumName values[] = {
        {"OSXPlayer", 1}, {"WindowsPlayer", 2}, {"IPhonePlayer", 8}, {"Android", 11}, {"LinuxPlayer", 13}};
};

// The platform this build runs on.
constexpr RuntimePlatform CurrentPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

}  // namespace engine
