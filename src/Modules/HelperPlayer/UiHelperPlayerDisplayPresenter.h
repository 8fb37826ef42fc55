#pragma once
// Shows one slot's offer and invites it when a button is pressed: the free button at once, the
// advert button when the advert pays. A rewarded invitation spawns at most once per advert and
// only while this presenter lives, and it spawns the offer shown when the button was pressed.
// Either way the window closes after the choice, also when nothing could be spawned.
#include <string>

#include "Modules/HelperPlayer/HelperPlayerData.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplay.h"
#include "Modules/HelperPlayer/UiHelperPlayerDisplayView.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

class ServiceHelperPlayer;
class UiHelperPlayerWindowModel;

class UiHelperPlayerDisplayPresenter : public engine::Behaviour {
public:
    std::string _placementId;
    engine::Ref<UiHelperPlayerDisplay> _model;
    engine::Ref<UiHelperPlayerDisplayView> _view;

    static ServiceHelperPlayer* Service();
    static UiHelperPlayerWindowModel* HelperPlayerWindowModel();

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnDataChanged(const HelperPlayerData& data);
    void OnClicked();
    void OnClickedRv();
    void OnRewarded(const std::string& impression);
    void SpawnHelperPlayer(const HelperPlayerData& data, bool rewarded);

private:
    engine::Ref<UiHelperPlayerDisplay> _subscribed;
    HelperPlayerData _pendingOffer;
    bool _rewardPending = false;
};

}  // namespace Modules::HelperPlayer
