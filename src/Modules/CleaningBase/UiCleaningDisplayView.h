#pragma once
// The progress bar of a manual cleaning: its fill eases toward a target (`_lerpSpeed` per
// second), and it grows in or shrinks away over `_showDuration` / `_hideDuration` seconds. While
// blocked (`SetBlockDuration`, counted down by the frame time) the target stays where it is.
#include <memory>

#include <glm/vec3.hpp>

#include "Core/EZTween/EZQueue.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Image.h"

namespace Modules::CleaningBase {

class UiCleaningDisplayView : public engine::Behaviour {
public:
    float _lerpSpeed = 10.0f;     // per second
    float _showDuration = 0.4f;   // seconds
    float _hideDuration = 0.4f;   // seconds
    engine::Ref<engine::Image> _progressBarFill;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void HideImmediate();
    void SetFill(float value);
    void SetTarget(float value) { _endCleaningPercent = value; }
    void SetBlockDuration(float seconds) { _blockDuration = seconds; }
    // Sets the target unless blocked.
    void UpdateView(float percent);
    bool IsBlocked() const { return _blockDuration > 0; }
    bool IsHidden() const { return _isHidden; }
    float Target() const { return _endCleaningPercent; }
    float Fill() const;

private:
    void EnsureDefaultScale();
    void ScaleTo(float duration, glm::vec3 to, bool deactivate);

    float _endCleaningPercent = 0;
    std::shared_ptr<Core::EZTween::EZQueue> _sequence;
    glm::vec3 _defaultScale{1.0f};
    bool _scaleTaken = false;
    bool _isHidden = false;
    float _blockDuration = 0;  // seconds
};

}  // namespace Modules::CleaningBase
