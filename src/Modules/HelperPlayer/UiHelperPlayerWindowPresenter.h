#pragma once
// Draws fresh offers each time the helper window opens: one per kind of helper of the service,
// each under a distinct nickname (four names are drawn; a fifth kind gets none).
#include <vector>

#include "Modules/HelperPlayer/HelperPlayerData.h"
#include "Modules/HelperPlayer/NicknameDatabase.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowModel.h"
#include "Modules/HelperPlayer/UiHelperPlayerWindowView.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

class ServiceHelperPlayer;

class UiHelperPlayerWindowPresenter : public engine::Behaviour {
public:
    engine::Ref<NicknameDatabase> _nicknameDatabase;
    engine::Ref<UiHelperPlayerWindowModel> _model;
    engine::Ref<UiHelperPlayerWindowView> _view;

    static ServiceHelperPlayer* Service();

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_nicknameDatabase", _nicknameDatabase);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Start() override;
    void OnDestroy() override;

    void OnVisibleChanged(const bool& visible);
    // The offers drawn at the last opening.
    const std::vector<HelperPlayerData>& Offers() const { return _offers; }

private:
    engine::Ref<UiHelperPlayerWindowModel> _subscribed;
    std::vector<HelperPlayerData> _offers;
};

}  // namespace Modules::HelperPlayer
