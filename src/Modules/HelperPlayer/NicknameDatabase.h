#pragma once
// The names helper players are offered under, and whether a random flag icon follows them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace Modules::HelperPlayer {

class NicknameDatabase : public engine::Asset {
public:
    bool _useFlags = true;
    int32_t _maxFlagIndex = 240;  // flags are sprites 0 .. _maxFlagIndex - 1 of the text's sheet
    std::vector<std::string> _nicknames;

    const std::vector<std::string>& Nicknames() const { return _nicknames; }
    bool UseFlags() const { return _useFlags; }
    int32_t MaxFlagIndex() const { return _maxFlagIndex; }

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("_useFlags", _useFlags);
        v.Field("_maxFlagIndex", _maxFlagIndex);
        v.Field("_nicknames", _nicknames);
    }
};

}  // namespace Modules::HelperPlayer
