#pragma once
// A helper player: a stack worker made by the helper service for one invitation. Its offer
// (Data) sets its stack's capacity and its nickname; its nickname canvas leaves the helper's
// hierarchy when the helper is created (it is a world-space label of its own) and is destroyed
// with the helper.
#include <string>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/HelperPlayer/HelperPlayerData.h"
#include "Modules/StackWorker/VMStackWorker.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

class HelperPlayerModel : public StackWorker::VMStackWorker {
public:
    engine::Ref<engine::GameObject> _nicknameCanvas;

    ::Core::MVVM::ObservableData<HelperPlayerData> Data{};
    ::Core::MVVM::ObservableData<std::string> Nickname{std::string()};
    ::Core::MVVM::ObservableCommand<> DespawnStarted;
    ::Core::MVVM::ObservableCommand<> DespawnCompleted;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnAwake() override;
    void OnDestroyOverride() override;
    void LateUpdate() override;

    // Writes the offer's capacity into the stack's capacity table at the level it selects now.
    // A stack without a table node or values gets nothing written (one warning).
    void OnDataChanged(const HelperPlayerData& data);
    // Stops working: the current state exits (releasing a held source) and the worker idles.
    void SetIdleState();

private:
    glm::vec3 _canvasOffset{0.0f};
    bool _warnedTable = false;
};

}  // namespace Modules::HelperPlayer
