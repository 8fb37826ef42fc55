/*
 * Draws names without repeating an entry: Generate fills the pool from a copy of the database's
 * list, and Get removes one at random per call. Generate must run before Get can return a name.
 */
#include "Modules/HelperPlayer/NicknamesPool.h"

#include <algorithm>
#include <utility>

#include "Core/Utils/Helper.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::HelperPlayer::NicknameDatabase, "NicknameDatabase");

namespace Modules::HelperPlayer {

NicknamesPool::NicknamesPool(const NicknameDatabase* database, int capacity) : _database(database) {
    // The capacity only reserves memory, and a negative one counts as 0. It does not limit
    // Generate.
    _availableNicknames.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

void NicknamesPool::Generate(int count) {
    _availableNicknames.clear();
    if (!_database) return;
    std::vector<std::string> names = _database->Nicknames();
    const int draws = std::min(count, static_cast<int>(names.size()));
    for (int i = 0; i < draws; ++i) {
        const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())));
        _availableNicknames.push_back(names[index]);
        // The last name fills the gap, so a drawn entry cannot come up again. A name listed twice
        // in the database is two entries and can be drawn twice.
        names[index] = std::move(names.back());
        names.pop_back();
    }
}

std::string NicknamesPool::Get() {
    if (_availableNicknames.empty()) return {};
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_availableNicknames.size())));
    std::string name = std::move(_availableNicknames[index]);
    _availableNicknames.erase(_availableNicknames.begin() + static_cast<std::ptrdiff_t>(index));
    return name;
}

std::string NicknamesPool::GetRandomFlag() const {
    if (!_database || !_database->UseFlags()) return {};
    // The bound is at least 1, so a MaxFlagIndex of 0 or less still yields sprite 0.
    return ::Core::Utils::Helper::Format("  <sprite={0}>", engine::Random::Range(0, std::max(_database->MaxFlagIndex(), 1)));
}

}  // namespace Modules::HelperPlayer
