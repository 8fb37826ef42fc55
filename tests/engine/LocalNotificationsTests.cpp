// The simulated local notifications: ids, time order, cancels by id and channel, the recorded
// calls, and the pending list kept in a file across runs with the past ones delivered.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LocalNotifications.h"
#include "support/TempDir.h"

namespace {

using engine::LocalNotifications;
using engine::WallTime;

// Fixed base instant in seconds; the tests add offsets to it, so results do not depend on the real
// clock.
constexpr int64_t kNow = 1'800'000'000;

// Keeps the order of the list, which is what the ordering checks compare.
std::vector<int32_t> Ids(const std::vector<engine::LocalNotification>& list) {
    std::vector<int32_t> ids;
    for (const auto& n : list) ids.push_back(n.id);
    return ids;
}

TEST(LocalNotificationsTest, OneCurrentServiceRestoresThePreviousOne) {
    EXPECT_EQ(LocalNotifications::TryCurrent(), nullptr);
    EXPECT_THROW(LocalNotifications::Current(), std::logic_error);
    LocalNotifications outer;
    {
        // The newest service becomes the current one, and its destruction at the end of the block
        // makes outer current again.
        LocalNotifications inner;
        EXPECT_EQ(&LocalNotifications::Current(), &inner);
    }
    EXPECT_EQ(&LocalNotifications::Current(), &outer);
}

TEST(LocalNotificationsTest, PendingInTimeOrderAndCancelledByIdOrChannel) {
    LocalNotifications service;
    // Scheduled first but due last, so the order of scheduling and the order of time differ. The
    // next two share one instant, and the lower id, early, comes first.
    const int32_t late = service.Schedule("default", "Late", "m", WallTime{kNow + 300, 3600});
    const int32_t early = service.Schedule("default", "Early", "m", WallTime{kNow + 100, 0});
    const int32_t other = service.Schedule("offers", "Other", "m", WallTime{kNow + 100, 0});
    EXPECT_EQ(Ids(service.Pending()), (std::vector<int32_t>{early, other, late})) << "equal instants by id";
    EXPECT_TRUE(service.Cancel(early));
    EXPECT_FALSE(service.Cancel(early)) << "already gone";
    // Early was cancelled before, so late is the single reminder left in this channel; the one in
    // "offers" is untouched.
    EXPECT_EQ(service.CancelAll("default"), 1);
    EXPECT_EQ(service.CancelAll("default"), 0);
    EXPECT_EQ(Ids(service.Pending()), (std::vector<int32_t>{other}));

    std::vector<std::string> methods;
    for (const auto& call : service.Calls()) methods.push_back(call.method);
    // Calls that removed nothing are recorded as well: two Cancel and two CancelAll entries,
    // though one of each had no effect.
    EXPECT_EQ(methods, (std::vector<std::string>{"Schedule", "Schedule", "Schedule", "Cancel", "Cancel", "CancelAll",
                                                 "CancelAll"}));
    EXPECT_EQ(service.Calls()[0].notification.title, "Late");
    // Entry 5 is the first CancelAll, which carries its channel in the notification field.
    EXPECT_EQ(service.Calls()[5].notification.channel, "default");
}

TEST(LocalNotificationsTest, TheFileKeepsPendingRemindersAndDeliversThoseDueByTheNextStart) {
    TempDir dir;
    const auto file = dir.path() / std::string(LocalNotifications::kFileName);
    {
        // Lives in its own block, so the first service is gone before the second opens the same
        // file.
        LocalNotifications first;
        first.SetFilePath(file, WallTime{kNow, 3600});
        first.Schedule("default", "Soon", "back in an hour", WallTime{kNow + 3600, 3600});
        first.Schedule("default", "Later", "back tomorrow", WallTime{kNow + 86400, 3600});
    }
    LocalNotifications second;
    // Two hours after the base: past "Soon", due after one hour, but before "Later", due after a
    // day.
    second.SetFilePath(file, WallTime{kNow + 7200, 3600});
    ASSERT_EQ(second.Delivered().size(), 1u);
    EXPECT_EQ(second.Delivered()[0].title, "Soon");
    ASSERT_EQ(second.Pending().size(), 1u);
    EXPECT_EQ(second.Pending()[0].message, "back tomorrow");
    EXPECT_EQ(second.Pending()[0].time, (WallTime{kNow + 86400, 3600})) << "the zone survives the file";
    const int32_t last = second.Pending().back().id;
    EXPECT_GT(second.Schedule("default", "New", "m", WallTime{kNow + 9000, 0}), last) << "ids keep counting after the file's";

    LocalNotifications third;
    // Opened while second still exists, so its newly scheduled reminder must already be in the
    // file. Pending are "Later" and "New", the latter due at 9000 seconds, after this start at
    // 7200.
    third.SetFilePath(file, WallTime{kNow + 7200, 3600});
    EXPECT_TRUE(third.Delivered().empty()) << "a delivered reminder left the file";
    EXPECT_EQ(third.Pending().size(), 2u);
}

TEST(LocalNotificationsTest, ADamagedFileIsRefusedByName) {
    TempDir dir;
    // Valid JSON, but the entry has an id and nothing else, so the refusal has to come from
    // checking the fields and not from the parser.
    const auto file = dir.Write("notifications.json", "{\"pending\": [{\"id\": 1}]}");
    LocalNotifications service;
    try {
        service.SetFilePath(file, WallTime{kNow, 0});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("notifications.json is damaged"), std::string::npos) << e.what();
    }
}

}  // namespace
