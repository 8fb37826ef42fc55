#pragma once
// A designer-made group of languages (e.g. the right-to-left ones), by locale code.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/Locale.h"

namespace Core::Locale {

class LocaleGroup : public engine::Asset {
public:
    std::vector<std::string> data;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("data", data);
    }

    // A locale without a code (none selected yet) is in no group.
    bool Contains(const engine::Locale& locale) const {
        return !locale.code.empty() && std::find(data.begin(), data.end(), locale.code) != data.end();
    }
};

}  // namespace Core::Locale
