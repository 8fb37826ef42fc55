/*
 * Builds a small level-up scene in code and gives the tests short calls to drive and read it. The
 * constructor makes the services first, then the canvas, the bar and the ceremony, because the
 * later builders use what the earlier ones made. Components that need their fields on waking are
 * added to inactive objects, wired, and only then switched on. A test then grants experience
 * through the bar or starts the ceremony itself, steps frames until a condition holds, clicks a
 * button and reads the coin balance.
 */
#pragma once
// Shared by the level-up tests: an engine with the economy services, the experience bar on a
// screen canvas, the ceremony with every part it moves (two cards, three buttons, default
// settings), its presenters, a scene manager that loads nothing and a rewarded-advert service
// whose adverts pay only when the test says so.
#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/NewLevelUI/ModelLevelProgressBar.h"
#include "Modules/NewLevelUI/UiCollectButton.h"
#include "Modules/NewLevelUI/UiCollectButtonPresenter.h"
#include "Modules/NewLevelUI/UiCollectButtonView.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardModel.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardPresenter.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardView.h"
#include "Modules/NewLevelUI/UiMoneyRewardModel.h"
#include "Modules/NewLevelUI/UiMoneyRewardPresenter.h"
#include "Modules/NewLevelUI/UiMoneyRewardView.h"
#include "Modules/NewLevelUI/UiNewLevelAnimation.h"
#include "Modules/NewLevelUI/UiNewLevelAnimationPresenter.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/Time.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

// Keeps the callback of each Show; Pay() runs the last one.
class HeldRewarded : public Modules::Ads::Rewarded::ServiceRewarded {
public:
    // A second Show before Pay replaces the held callback, so the first can no longer be paid. The
    // placement ids of both stay in the list, in call order.
    void Show(RewardCallback callback, const std::string& placementId) override {
        held = std::move(callback);
        placements.push_back(placementId);
    }
    void Pay() {
        // The callback is taken out before it runs. If it calls Show again, the new callback is
        // kept for the next Pay, and a repeated Pay cannot pay the same advert twice.
        RewardCallback callback = std::exchange(held, RewardCallback());
        if (callback.IsAlive()) callback(kImpression);
    }
    RewardCallback held;
    std::vector<std::string> placements;
};

// Services, bar and ceremony are components owned by the engine and held here as plain pointers.
// Skins, cafes and the joystick are owned by the fixture. The button alias hides the engine's
// class of the same name, which is why that one is written out in full.
class LevelUpTest : public EconomyTest {
protected:
    using Bar = Modules::NewLevelUI::ModelLevelProgressBar;
    using Ceremony = Modules::NewLevelUI::UiNewLevelAnimation;
    using Presenter = Modules::NewLevelUI::UiNewLevelAnimationPresenter;
    using Button = Modules::NewLevelUI::UiCollectButton;
    using Card = Modules::NewLevelUI::UiLevelRewardsCardModel;

    // The three references have to be bound in the initialiser list. They are bound in the order
    // of their declarations, and the base class that makes the objects is complete by then.
    LevelUpTest() : coins(MakeCurrency("soft")), levelNode(MakeNode("player_level", nullptr, 1, 1)), expNode(MakeNode("player_exp")) {
        inventory = &Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        auto& holder = Create("scene manager");
        // This object stays inactive, so the manager never wakes in these tests. That is why it is
        // attached to its container by hand below and detached by hand in the destructor.
        holder.SetActive(false);
        sceneManager = &holder.AddComponent<Modules::LevelManagement::Manager::ServiceSceneManager>();
        Modules::LevelManagement::Manager::ServiceSceneManager::Container.Attach(sceneManager);
        rewarded = &Create("rewarded").AddComponent<HeldRewarded>();
        // Has to exist before MakeCeremony, which hands the raw pointer to the presenter.
        joystick = std::make_unique<Modules::Joystick::JoystickDefinition>();

        canvas = &Ui("canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        MakeBar();
        MakeCeremony();
    }
    // The container is static and outlives the test, so a manager left attached would be found by
    // the next one after its object is gone.
    ~LevelUpTest() override {
        Modules::LevelManagement::Manager::ServiceSceneManager::Container.Detach(sceneManager);
        skins.clear();
        cafes.clear();
    }

    // An inactive object is switched off before its first component is added, so whatever the
    // caller adds afterwards waits too. Without a parent the object stays at the root.
    engine::GameObject& Ui(const std::string& name, engine::GameObject* parent, bool active = true) {
        engine::GameObject& go = Create(name);
        if (!active) go.SetActive(false);
        go.AddComponent<engine::RectTransform>();
        if (parent) go.transform().SetParent(&parent->transform(), false);
        return go;
    }
    template <class T>
    T& UiWith(const std::string& name, engine::GameObject* parent) {
        return Ui(name, parent).AddComponent<T>();
    }

    // The bar is filled in while its object is inactive and woken at the end, so it starts with
    // its nodes, thresholds and star parts in place.
    void MakeBar() {
        // The template is inactive and lies outside the star container, so neither ActiveStars nor
        // a count of the container's children includes it.
        starTemplate = &Ui("star", nullptr, false);
        starTemplate->AddComponent<engine::Image>();
        engine::GameObject& holder = Ui("bar", canvas, false);
        bar = &holder.AddComponent<Bar>();
        bar->starParticlePrefab = starTemplate;
        bar->starParticleContainer = engine::RectTransform::Of(Ui("stars", canvas));
        bar->starTarget = engine::RectTransform::Of(Ui("target", canvas));
        bar->nodeExperience = &expNode;
        bar->NodeProgress = &levelNode;
        // Thresholds are totals, not amounts per level: experience is not reset at a level-up, so
        // after 10 of 10 the counter goes on as 10 of 25.
        bar->levels = {{10}, {25}};
        holder.SetActive(true);
        starSource = &Create("source");
    }

    // Under the ceremony's inactive root the card is wired before it can wake, because its
    // components are added once the object already has its parent.
    Card& MakeCard(const std::string& name, engine::GameObject* parent) {
        engine::GameObject& go = Ui(name, parent);
        go.AddComponent<engine::CanvasGroup>();
        engine::GameObject& front = Ui("front", &go);
        engine::GameObject& back = Ui("back", &go);
        Card& card = go.AddComponent<Card>();
        card._cardTransform = engine::RectTransform::Of(go);
        card._frontSide = engine::RectTransform::Of(front);
        card._backSide = engine::RectTransform::Of(back);
        card._canvasGroup = go.GetComponent<engine::CanvasGroup>();
        return card;
    }

    // Model, view and presenter share one object, and the presenter is what joins the other two.
    // The advert button lies 200 to the right and the others 200 to the left, so the solo and the
    // plain collect button are in the same place.
    Button& MakeButton(const std::string& name, engine::GameObject* parent, bool rv) {
        engine::GameObject& go = Ui(name, parent);
        engine::RectTransform::Of(go)->anchoredPosition = {rv ? 200.0f : -200.0f, 150.0f};
        engine::Image& image = go.AddComponent<engine::Image>();
        engine::Button& control = go.AddComponent<engine::Button>();
        Button& model = go.AddComponent<Button>();
        model._isRvButton = rv;
        auto& view = go.AddComponent<Modules::NewLevelUI::UiCollectButtonView>();
        view._image = &image;
        view._button = &control;
        auto& presenter = go.AddComponent<Modules::NewLevelUI::UiCollectButtonPresenter>();
        presenter._model = &model;
        presenter._view = &view;
        presenter._placementId = "LevelUp";
        return model;
    }

    void MakeCeremony() {
        engine::GameObject& root = Ui("ceremony", canvas, false);
        ceremony = &root.AddComponent<Ceremony>();
        // A reference, not a copy: every assignment below goes straight into the ceremony.
        Modules::NewLevelUI::NewLevelAnimationReferences& r = ceremony->_references;
        r.Blur = &UiWith<engine::Image>("blur", &root);
        r.CanvasGroupRoot = &root.AddComponent<engine::CanvasGroup>();
        r.HeaderOutput = &UiWith<engine::Text>("header", &root);
        r.LevelOutput = &UiWith<engine::Text>("level", &root);
        r.AnimatedStar = &UiWith<engine::Image>("big star", &root);
        r.AnimatedStarMask = &UiWith<engine::Image>("mask", &root);
        r.AnimatedStarBackground = &UiWith<engine::Image>("glow", &root);
        r.CurrentLevelStar = &UiWith<engine::Image>("badge", &root);
        engine::RectTransform::Of(r.CurrentLevelStar->gameObject())->anchoredPosition = {-300.0f, 700.0f};
        r.NextLevelStar = &UiWith<engine::Image>("next star", &root);
        engine::GameObject& barGo = Ui("ceremony bar", &root);
        r.ProgressBar = &barGo.AddComponent<engine::CanvasGroup>();
        r.ProgressFill = &UiWith<engine::Image>("fill", &barGo);
        r.ProgressFill->fillAmount = 0.25f;
        r.Card = &MakeCard("card", &root);
        r.SecondCard = &MakeCard("second card", &root);
        r.CardFlyPoint = engine::RectTransform::Of(Ui("fly point", &root));
        r.FirstCardEndPoint = engine::RectTransform::Of(Ui("first end", &root));
        r.FirstCardEndPoint->anchoredPosition = {-250.0f, 0.0f};
        r.SecondCardEndPoint = engine::RectTransform::Of(Ui("second end", &root));
        r.SecondCardEndPoint->anchoredPosition = {250.0f, 0.0f};
        r.SoloCollectButton = &MakeButton("solo", &root, false);
        r.CollectButton = &MakeButton("collect", &root, false);
        r.CollectButtonRv = &MakeButton("collect rv", &root, true);
        ceremony->_levels.resize(4);
        // The rewards differ so that a balance tells which level paid: index 0 gives 50 coins,
        // index 1 gives 150, index 2 gives 250 and index 3 gives 350.
        for (size_t i = 0; i < 4; ++i) ceremony->_levels[i]._reward = {{&coins, 100 * static_cast<int32_t>(i) + 50}};

        auto& presenterGo = Create("ceremony presenter");
        // The presenter gets its ceremony and joystick while inactive. At the end the ceremony's
        // root is switched on first, so the presenter wakes to a ceremony that is already active.
        presenterGo.SetActive(false);
        presenter = &presenterGo.AddComponent<Presenter>();
        presenter->_newLevelAnimation = ceremony;
        presenter->joystick = joystick.get();
        root.SetActive(true);
        presenterGo.SetActive(true);
    }

    // The guid doubles as the name, and the purchase node gets its own id with a prefix: "red" is
    // bought through "skin_red". The returned reference stays valid as more skins are added.
    SkinDefinition& MakeSkin(const std::string& guid) {
        auto skin = std::make_unique<SkinDefinition>();
        skin->guid = guid;
        skin->setName(guid);
        skin->purchaseNode = &MakeNode("skin_" + guid);
        skins.push_back(std::move(skin));
        return *skins.back();
    }
    Modules::LevelsMap::CafeData& MakeCafe(const std::string& name) {
        auto cafe = std::make_unique<Modules::LevelsMap::CafeData>();
        cafe->setName(name);
        cafes.push_back(std::move(cafe));
        return *cafes.back();
    }

    // Steps until `done` holds, at most `seconds` of real time; the seconds it took.
    template <class F>
    double StepUntil(F done, double seconds = 30.0) {
        // The limit is counted in frames, 60 to the second, so the default allows 1800 steps. The
        // condition is read before each step and costs no time if it already holds. Running out is
        // not reported, so the caller has to check the outcome. The result is unscaled time and
        // ignores the time scale.
        const double start = engine::Time::unscaledTime();
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames && !done(); ++i) Step();
        return engine::Time::unscaledTime() - start;
    }
    // Asks one button; the overload without an argument asks the ceremony as a whole.
    bool Interactable(Button* b) const { return b->Interactable.Value(); }
    // The reveal is over and nothing was collected yet.
    bool Interactable() const { return ceremony->CanCollect(); }
    // Calls the view directly, without a pointer or a hit test. The button must come from
    // MakeButton, since the view is used without a null check.
    void Click(Button* b) { b->GetComponent<Modules::NewLevelUI::UiCollectButtonView>()->OnClick(); }
    // A ceremony from the level node's current level, waited for until it can be collected.
    void RevealToButtons() {
        ceremony->StartAnimation();
        StepUntil([&] { return Interactable(); });
    }
    int Balance() { return inventory->GetAmount(coins); }
    // Landed stars remain in the container as inactive children for reuse, so only the active ones
    // are in flight.
    int ActiveStars() const {
        int n = 0;
        for (engine::Transform* t : bar->starParticleContainer->gameObject().transform().children())
            if (t->gameObject().activeSelf()) ++n;
        return n;
    }

    Modules::Looting::LootableDefinition& coins;
    Modules::Progression::ProgressionNode& levelNode;
    Modules::Progression::ProgressionNode& expNode;
    Modules::Looting::ServiceInventory* inventory = nullptr;
    Modules::LevelManagement::Manager::ServiceSceneManager* sceneManager = nullptr;
    HeldRewarded* rewarded = nullptr;
    std::unique_ptr<Modules::Joystick::JoystickDefinition> joystick;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* starTemplate = nullptr;
    engine::GameObject* starSource = nullptr;
    Bar* bar = nullptr;
    Ceremony* ceremony = nullptr;
    Presenter* presenter = nullptr;
    std::vector<std::unique_ptr<SkinDefinition>> skins;
    std::vector<std::unique_ptr<Modules::LevelsMap::CafeData>> cafes;
};
