/*
 * Keeps a list of notifications still to come, sorted by time and then id, and mirrors it to a
 * JSON file once SetFilePath has named one. SetFilePath loads that file and splits it by the given
 * time into delivered and pending items. Schedule, Cancel and CancelAll change the pending list,
 * record the call in _calls, and save through Write when something changed. The newest service
 * registers itself as the current one for Current and TryCurrent.
 */
#include "engine/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace {
LocalNotifications* g_current = nullptr;  // main thread only
using Json = nlohmann::ordered_json;

// The id breaks ties between equal times, so items due in the same second keep the order in which
// they were scheduled.
bool Earlier(const LocalNotification& a, const LocalNotification& b) {
    if (a.time.unixSeconds != b.time.unixSeconds) return a.time.unixSeconds < b.time.unixSeconds;
    return a.id < b.id;
}
}  // namespace

LocalNotifications::LocalNotifications() : _previous(g_current) { g_current = this; }

LocalNotifications::~LocalNotifications() {
    // Steps back to the enclosing service. This works for services destroyed in the reverse order
    // of their construction, since _previous is a plain pointer.
    if (g_current == this) g_current = _previous;
}

LocalNotifications& LocalNotifications::Current() {
    if (!g_current) throw std::logic_error("No local notification service is running");
    return *g_current;
}

LocalNotifications* LocalNotifications::TryCurrent() { return g_current; }

int32_t LocalNotifications::Schedule(std::string_view channel, std::string_view title, std::string_view message,
                                     WallTime time) {
    LocalNotification item{_nextId++, std::string(channel), std::string(title), std::string(message), time};
    // Inserting at the upper bound keeps _pending sorted without a full sort. With times 10, 20
    // and 30 pending, a new item for 20 goes in before 30.
    _pending.insert(std::upper_bound(_pending.begin(), _pending.end(), item, Earlier), item);
    _calls.push_back({"Schedule", item});
    Write();
    return item.id;
}

bool LocalNotifications::Cancel(int32_t id) {
    LocalNotificationCall call{"Cancel", {}};
    call.notification.id = id;
    // Recorded before the search, so a cancel for an unknown id shows up in _calls too.
    _calls.push_back(std::move(call));
    auto it = std::find_if(_pending.begin(), _pending.end(), [id](const LocalNotification& n) { return n.id == id; });
    if (it == _pending.end()) return false;
    _pending.erase(it);
    Write();
    return true;
}

int LocalNotifications::CancelAll(std::string_view channel) {
    LocalNotificationCall call{"CancelAll", {}};
    call.notification.channel = std::string(channel);
    _calls.push_back(std::move(call));
    const auto removed = std::erase_if(_pending, [&](const LocalNotification& n) { return n.channel == channel; });
    if (removed > 0) Write();
    return static_cast<int>(removed);
}

void LocalNotifications::SetFilePath(const std::filesystem::path& file, WallTime now) {
    _path = file;
    std::error_code ec;
    // With no file yet, _path is already set, so the first change creates it.
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file);
    std::vector<LocalNotification> read;
    int32_t nextId = _nextId;
    // Everything is parsed into locals first, so a damaged file throws before the lists or _nextId
    // change.
    try {
        if (!in) throw std::runtime_error("cannot be read");
        const Json root = Json::parse(in);
        nextId = std::max(nextId, root.at("nextId").get<int32_t>());
        for (const auto& item : root.at("pending")) {
            const auto time = ParseIsoString(item.at("time").get<std::string>());
            if (!time) throw std::runtime_error("a time is not ISO 8601: " + item.at("time").dump());
            read.push_back({item.at("id").get<int32_t>(), item.at("channel").get<std::string>(),
                            item.at("title").get<std::string>(), item.at("message").get<std::string>(), *time});
            // Keeps new ids clear of loaded ones even if the stored counter lags: a stored nextId
            // of 3 beside an item with id 7 gives 8.
            nextId = std::max(nextId, read.back().id + 1);
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("The notification list " + file.string() + " is damaged: " + e.what());
    }
    std::sort(read.begin(), read.end(), Earlier);
    _nextId = nextId;
    // An item due exactly now counts as delivered: with now at 100, time 100 is delivered and 101
    // stays pending. Items are appended, so _pending must be empty before the load to stay sorted.
    for (auto& item : read) (item.time.unixSeconds <= now.unixSeconds ? _delivered : _pending).push_back(std::move(item));
    // Saving again drops the delivered items from the file, so the next load does not deliver them
    // twice.
    if (!_delivered.empty()) Write();
}

void LocalNotifications::Write() const {
    if (_path.empty()) return;
    Json root = Json::object();
    root["nextId"] = _nextId;
    Json pending = Json::array();
    for (const auto& n : _pending)
        pending.push_back({{"id", n.id},
                           {"channel", n.channel},
                           {"title", n.title},
                           {"message", n.message},
                           {"time", ToIsoString(n.time)}});
    root["pending"] = std::move(pending);
    // The list goes to a neighbouring file that then replaces the real one, so a failed write
    // leaves the old list intact. The inner block closes the stream before the rename.
    std::filesystem::path temporary = _path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2) << '\n';
        out.flush();
        if (!out) {
            Log::Warning("Writing the notification list " + _path.string() + " failed");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, _path, ec);
    if (ec) Log::Warning("Writing the notification list " + _path.string() + " failed: " + ec.message());
}

}  // namespace engine
