#pragma once
// The phone's local notifications, simulated: reminders the game schedules for a local date and
// time on a channel. Nothing is shown or sent; the pending list and every call are recorded for a
// run or a test to inspect, and nothing is printed.
//
// One service is current at a time, as with haptics and the publisher SDK: constructing one makes
// it current, destroying it restores the one current before. Without one the game schedules
// nothing (TryCurrent answers null).
//
// A phone keeps its reminders after the game closes: with a file set (SetFilePath), the pending
// list is read from it, and written back after every change. On reading, the reminders whose time
// has come by then leave the pending list as delivered.
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"

namespace engine {

struct LocalNotification {
    int32_t id = 0;
    std::string channel;
    std::string title;
    std::string message;
    WallTime time;  // the local date and time it is due at
    bool operator==(const LocalNotification&) const = default;
};

// One call made of the service, in the order made: "Schedule" (the notification's id, channel,
// texts and time), "Cancel" (the id asked for) or "CancelAll" (the channel).
struct LocalNotificationCall {
    std::string method;
    LocalNotification notification;
};

class LocalNotifications {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    LocalNotifications();
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // The current service; Current throws std::logic_error when there is none.
    static LocalNotifications& Current();
    static LocalNotifications* TryCurrent();

    // Schedules a reminder; its id is new (1, 2, ...; a file read keeps counting after its ids).
    int32_t Schedule(std::string_view channel, std::string_view title, std::string_view message, WallTime time);
    // Whether a pending reminder of that id was cancelled.
    bool Cancel(int32_t id);
    // Cancels every pending reminder of the channel; how many there were.
    int CancelAll(std::string_view channel);

    // Pending reminders in time order (the instant; equal instants by id).
    const std::vector<LocalNotification>& Pending() const { return _pending; }
    // Reminders whose time had come when the file was read, in time order.
    const std::vector<LocalNotification>& Delivered() const { return _delivered; }
    const std::vector<LocalNotificationCall>& Calls() const { return _calls; }

    // Reads the pending list at that path (absent: empty), delivers those due at `now` or earlier,
    // and writes the list there from now on. Throws std::runtime_error when the file is damaged.
    void SetFilePath(const std::filesystem::path& file, WallTime now);

private:
    void Write() const;

    std::vector<LocalNotification> _pending;
    std::vector<LocalNotification> _delivered;
    std::vector<LocalNotificationCall> _calls;
    int32_t _nextId = 1;
    std::filesystem::path _path;
    LocalNotifications* _previous = nullptr;
};

}  // namespace engine
