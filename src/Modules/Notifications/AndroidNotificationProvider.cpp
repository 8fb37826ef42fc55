/*
 * Hands reminders to the engine's notification service under one channel id, which both methods
 * must share for a cancel to reach what was scheduled.
 */
#include "Modules/Notifications/AndroidNotificationProvider.h"

#include "engine/LocalNotifications.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Notifications::AndroidNotificationProvider, "AndroidNotificationProvider");

namespace Modules::Notifications {

void AndroidNotificationProvider::Clear() {
    // The service is looked up anew on each call, not kept.
    if (auto* service = engine::LocalNotifications::TryCurrent()) service->CancelAll(ChannelId);
}

void AndroidNotificationProvider::Schedule(const std::string& title, const std::string& message, engine::WallTime time) {
    if (auto* service = engine::LocalNotifications::TryCurrent()) service->Schedule(ChannelId, title, message, time);
}

}  // namespace Modules::Notifications
