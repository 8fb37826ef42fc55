#pragma once
// One guided step of a restaurant's quest chain, bound to a progression node of its own: level -1
// hidden (locked), 0 open (visible), 1 completed (hidden for good). The chain is the nodes' parent
// links, so completing a step (its node rising to 1) opens the next.
//
// While visible, each frame shows the arrow when the step's precondition holds (the hint
// otherwise) and completes the step once its rule (Done) is met. A step whose node is already at
// 1 when created reports its completion again; an analyticsStep below 0 never reports.
//
// A step without a node destroys its own component and fails its creation.
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::QuestQueue {

class AQuest : public Core::MVVM::AViewModel {
public:
    // Reported as the scene of the completion event.
    int32_t sceneNumber = 0;
    engine::Ref<Progression::ProgressionNode> nodeStep;
    bool focusCameraAtStart = false;
    // The completion's step number in analytics; -1 sends nothing.
    int32_t analyticsStep = -1;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<bool> PreConditionHintVisible{false};
    Core::MVVM::ObservableData<bool> ArrowVisible{false};
    Core::MVVM::ObservableCommand<> FocusCamera;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Raises the node (not rewarded): the step closes at once.
    void Complete();
    void OnNodeLevel(const int32_t& level);

    // The per-frame step while visible: arrow or hint, then the rule.
    virtual void QuestUpdate();
    virtual bool Done() = 0;
    virtual void OnAwake() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual bool IsPreConditionSatisfied() { return true; }

protected:
    AQuest() = default;

private:
    bool _listening = false;
};

}  // namespace Modules::QuestQueue
