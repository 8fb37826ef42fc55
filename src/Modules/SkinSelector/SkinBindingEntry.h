#pragma once
// A designer table row keyed by skin.
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

template <class T>
struct SkinBindingEntry {
    engine::Ref<SkinDefinition> skin;
    T value{};

    void Fields(engine::FieldVisitor& v) {
        v.Field("skin", skin);
        v.Field("value", value);
    }
};
