#pragma once
// The phone's provider: its reminders go to the engine's local notifications on the channel
// "default", and Clear cancels that channel. Without a notification service it does nothing.
#include "Modules/Notifications/ANotificationProvider.h"

namespace Modules::Notifications {

class AndroidNotificationProvider : public ANotificationProvider {
public:
    static constexpr const char* ChannelId = "default";

    void Clear() override;
    void Schedule(const std::string& title, const std::string& message, engine::WallTime time) override;
};

}  // namespace Modules::Notifications
