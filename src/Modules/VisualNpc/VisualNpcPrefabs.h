#pragma once
// A list of visitor templates; GetRandomNpc draws one uniformly (none from an empty list).
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

class ModelVisualNpc;

class VisualNpcPrefabs : public engine::Asset {
public:
    std::vector<engine::Ref<ModelVisualNpc>> _modelVisualNpcs;

    const std::vector<engine::Ref<ModelVisualNpc>>& VisualNpcs() const { return _modelVisualNpcs; }
    ModelVisualNpc* GetRandomNpc() const;
    bool Empty() const;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("_modelVisualNpcs", _modelVisualNpcs);
    }
};

}  // namespace Modules::VisualNpc
