#pragma once
// A designer palette of colour gradients; item looks and random-colour components pick from it.
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Gradient.h"

namespace Core::Utils {

class GradientPalette : public engine::Asset {
public:
    std::vector<engine::Gradient> items;

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("items", items);
    }
};

}  // namespace Core::Utils
