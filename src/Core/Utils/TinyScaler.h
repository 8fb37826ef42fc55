#pragma once
// Scales a root screen canvas with the screen: the factor is the smaller of the screen's width
// and height over `baseSize` (720 on a 1080 x 1920 screen: 1.5), written as the constant pixel
// size of the canvas's scaler. World canvases get 1. Without a canvas, or on a nested canvas,
// nothing is written (ComputeScaleFactor answers -1 then).
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace engine {
class Canvas;
}

namespace Core::Utils {

class TinyScaler : public MVVM::ZelBehaviour {
public:
    int32_t baseSize = 720;

    void Fields(engine::FieldVisitor& v) override {
        MVVM::ZelBehaviour::Fields(v);
        v.Field("baseSize", baseSize);
    }

    engine::Canvas* Canvas() { return ResolveComponent<engine::Canvas>(false); }

    void Awake() override;
    float ComputeScaleFactor();
};

}  // namespace Core::Utils
