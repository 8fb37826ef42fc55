#pragma once
// Builds interface trees for the toolkit's tests.
#include <string>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "support/EngineFixture.h"

class UiTest : public EngineTest {
protected:
    // A screen overlay canvas with a scaler (1080 x 1920, match width) and a raycaster.
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& go = Create(name);
        go.AddComponent<engine::RectTransform>();
        go.AddComponent<engine::CanvasScaler>();
        go.AddComponent<engine::GraphicRaycaster>();
        auto& canvas = go.AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // An element under `parent` with its lower-left corner at `min` (parent units from the parent's
    // lower-left corner) and the given size.
    engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        auto& go = Create(name);
        go.transform().SetParent(&parent.transform(), false);
        auto& r = go.AddComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = glm::vec2(0.0f);
        r.pivot = glm::vec2(0.0f);
        r.anchoredPosition = min;
        r.sizeDelta = size;
        return r;
    }
    engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        return MakeRect(parent, name, min, size).gameObject().AddComponent<engine::Image>();
    }
    engine::EventSystem& events() { return engine().eventSystem(); }
    void Touch(int id, bool down, glm::vec2 at) { engine().input().QueueTouch(id, down, at); }
};
