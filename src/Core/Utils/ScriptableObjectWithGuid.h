#pragma once
// Base of the data assets that carry a stable identifier. `guid` is authored with the asset and
// names it in stored keys ("node_" + guid, "Setting" + guid, ...); nothing at run time makes,
// checks or changes it. Two assets must never share one, and it must never change once players
// have stored progress under it.
#include <string>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace Core::Utils {

class ScriptableObjectWithGuid : public engine::Asset {
public:
    std::string guid;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("guid", guid);
    }

protected:
    ScriptableObjectWithGuid() = default;
};

}  // namespace Core::Utils
