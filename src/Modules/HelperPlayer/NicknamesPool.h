#pragma once
// Distinct names drawn from a nickname database. Generate(count) with fewer names in the
// database than `count` draws them all; Get hands each drawn name out once, then none (empty).
#include <string>
#include <vector>

#include "Modules/HelperPlayer/NicknameDatabase.h"

namespace Modules::HelperPlayer {

class NicknamesPool {
public:
    NicknamesPool(const NicknameDatabase* database, int capacity);

    void Generate(int count);
    std::string Get();
    std::string GetRandomFlag() const;

    const std::vector<std::string>& Available() const { return _availableNicknames; }

private:
    const NicknameDatabase* _database;
    std::vector<std::string> _availableNicknames;
};

}  // namespace Modules::HelperPlayer
