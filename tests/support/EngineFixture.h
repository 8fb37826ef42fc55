#pragma once
// A fresh engine per test: memory preferences, fixed 1/60 s step, captured log.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::EngineOptions options;
        options.logSink = &log;
        options.seed = 12345;
        _engine = std::make_unique<engine::Engine>(options);
    }
    ~EngineTest() override { _engine.reset(); }

    engine::Engine& engine() { return *_engine; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _engine->Frame();
    }
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds) {
        const double dt = _engine->options().fixedDelta;
        const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
        Step(frames);
    }
    engine::GameObject& Create(const std::string& name = "GameObject") { return _engine->CreateGameObject(name); }

    engine::CapturingLogSink log;

private:
    std::unique_ptr<engine::Engine> _engine;
};
