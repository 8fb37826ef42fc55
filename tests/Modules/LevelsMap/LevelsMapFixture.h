/*
 * Builds a small level map in code, without loading content, for tests that step it frame by
 * frame. The constructor prepares what a map relies on: a manual clock, an inventory, a scene
 * manager, a screen fade and the game camera. MakeMap then adds the floor, plots, cameras and
 * screens under inactive roots, wires their fields and activates the root before the presenter. A
 * test that needs another starting state passes false to MakeMap, changes the fields and activates
 * both objects itself. The game objects are reached through plain pointers, while the restaurant
 * records belong to the fixture.
 */
#pragma once
// Shared by the level-map tests: two restaurants (the first bought, the second for sale) on one
// floor of a map with its presenter, cameras, car, marker, screen cards and restaurant window,
// a screen fade, a scene manager that loads nothing and a held rewarded advert.
#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "Modules/LevelsMap/BlockCameraScrolling.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/LevelsMap/LevelMapPartPresenter.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/LevelsMapPresenter.h"
#include "Modules/LevelsMap/PlayerCarModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/LevelsMap/UiLevelsMapButtonModel.h"
#include "Modules/LevelsMap/UiLevelsMapOperations.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/Progression/EconomyFixture.h"
#include "Modules/ScreenFade/ScreenFadeModel.h"
#include "Modules/Scrolling/CameraDrag.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Clock.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

// MakeMap has to run before a test uses the map pointers. The nodes and services exist from
// construction, so a test may change a node's start step before it builds the map.
class MapTest : public EconomyTest {
protected:
    using Map = Modules::LevelsMap::LevelsMapModel;
    using Part = Modules::LevelsMap::LevelMapPartModel;
    using Floor = Modules::LevelsMap::LevelsMapFloorModel;
    using Cafe = Modules::LevelsMap::CafeData;
    using Scenes = Modules::LevelManagement::Manager::ServiceSceneManager;

    MapTest() : coins(MakeCurrency("soft")) {
        // The engine gets the address of a member, so the destructor has to take the clock back
        // before that member dies.
        engine().SetClock(&clock);
        inventory = &Create("inventory").AddComponent<Modules::Looting::ServiceInventory>();
        auto& holder = Create("scene manager");
        // The holder is switched off before the manager is added and stays off. The manager is
        // therefore attached to its container by hand, which lets the map code resolve it.
        holder.SetActive(false);
        scenes = &holder.AddComponent<Scenes>();
        Scenes::Container.Attach(scenes);
        fade = &Create("fade").AddComponent<Modules::ScreenFade::ScreenFadeModel>();
        Modules::ScreenFade::ScreenFadeModel::Container.Attach(fade);
        engine::GameObject& viewpoint = Create("game camera");
        gameCamera = &viewpoint.AddComponent<engine::Camera>();
        viewpoint.AddComponent<Modules::ViewpointSystem::ServiceViewpointHandler>();
    }
    // This body runs before the members and the base class are destroyed, so the engine still
    // exists when the clock is withdrawn. The two containers are static and outlive the test;
    // without the detaching they would carry its manager and fade into the next one.
    ~MapTest() override {
        Scenes::Container.Detach(scenes);
        Modules::ScreenFade::ScreenFadeModel::Container.Detach(fade);
        engine().SetClock(nullptr);
        cafes.clear();
    }

    // The record is held by unique_ptr, so the returned reference stays valid when the vector
    // grows. The index should equal the plot's position on the map, because the map reports a
    // mismatch at start.
    Cafe& MakeCafe(const std::string& name, int index, int requiredLevel, Modules::Progression::ProgressionNode& prestige) {
        auto cafe = std::make_unique<Cafe>();
        cafe->setName(name);
        cafe->_levelIndex = index;
        cafe->_requiredLevel = requiredLevel;
        cafe->_prestigeNode = &prestige;
        // Rates run 0.1, 0.2, 0.3, 0.4 and capacities 120, 240, 360, 480; minGet stays 20. At
        // prestige 1 a restaurant earns 0.1 a second up to 120.
        for (int i = 0; i < 4; ++i)
            cafe->_passiveIncomeLevels.push_back({&coins, 0.1f * static_cast<float>(i + 1), 120 * (i + 1), 20});
        cafes.push_back(std::move(cafe));
        return *cafes.back();
    }

    // Adds a plot to a floor but not to the floor's _parts; the caller lists it there. Car and
    // marker become children of the plot, and the plot's own object doubles as the point for the
    // restaurant card.
    Part& MakePart(engine::GameObject& floor, const std::string& name, Modules::Progression::ProgressionNode& node, Cafe& cafe) {
        engine::GameObject& object = Create(name);
        // Parented before the components are added, so under an inactive root the plot is inactive
        // from the outset and its fields can be filled before anything starts.
        object.transform().SetParent(&floor.transform(), false);
        engine::GameObject& car = Create(name + " car");
        car.transform().SetParent(&object.transform(), false);
        car.AddComponent<engine::MeshRenderer>();
        engine::GameObject& marker = Create(name + " marker");
        marker.transform().SetParent(&object.transform(), false);
        Part& part = object.AddComponent<Part>();
        part._progressionNode = &node;
        part._cafeData = &cafe;
        part._animationTriggerKey = name + "_appear";
        part._playerCarModel = &car.AddComponent<Modules::LevelsMap::PlayerCarModel>();
        part._markerPoint = &marker.transform();
        part._cafeDataPoint = &object.transform();
        object.AddComponent<Modules::LevelsMap::LevelMapPartPresenter>();
        return part;
    }

    // The map with its floors made by `plots`; activated at once unless told.
    void MakeMap(bool activate = true) {
        root = &Create("map root");
        // Everything below the root stays inactive until the wiring is done. Activating it earlier
        // would start the map with empty fields.
        root->SetActive(false);
        engine::GameObject& floorObject = Create("floor");
        floorObject.transform().SetParent(&root->transform(), false);
        floor = &floorObject.AddComponent<Floor>();
        // The diner is level index 0 and needs player level 1, the laundry index 1 and level 3.
        // Their order in _parts has to match those indexes.
        diner = &MakePart(floorObject, "diner", dinerNode, MakeCafe("diner", 0, 1, dinerPrestige));
        laundry = &MakePart(floorObject, "laundry", laundryNode, MakeCafe("laundry", 1, 3, laundryPrestige));
        floor->_parts = {diner, laundry};
        mapCamera = &Create("map camera");
        mapCamera->AddComponent<engine::Camera>();
        // The map camera starts switched off; the presenter turns it on when the opening fade has
        // covered the screen.
        mapCamera->SetActive(false);
        map = &root->AddComponent<Map>();
        map->_floors = {floor};
        map->_camera = mapCamera->GetComponent<engine::Camera>();
        engine::GameObject& carObject = Create("map car");
        carObject.transform().SetParent(&root->transform(), false);
        map->_playerCarModel = &carObject.AddComponent<Modules::LevelsMap::PlayerCarModel>();
        drag = &Create("drag").AddComponent<Modules::Scrolling::CameraDrag>();
        map->_cameraScrolling = drag;
        canvas = &Create("canvas");
        canvas->AddComponent<engine::Canvas>();
        ops = &canvas->AddComponent<Modules::LevelsMap::UiLevelsMapOperations>();
        ops->_camera = map->_camera;
        ops->_levelsMapModel = map;
        engine::GameObject& markerObject = Create("marker");
        markerObject.transform().SetParent(&canvas->transform(), false);
        ops->_markerTransform = &markerObject.AddComponent<engine::RectTransform>();
        map->_uiLevelsMapOperations = ops;
        popup = &Create("popup").AddComponent<Modules::LevelsMap::UiNewCafePopupModel>();
        window = &Create("window").AddComponent<Modules::LevelsMap::UiCafeWindowModel>();
        engine::GameObject& buttonObject = Create("map button");
        // Switched off while the component is added and on again afterwards, so the button is
        // active even when the map itself is left inactive.
        buttonObject.SetActive(false);
        button = &buttonObject.AddComponent<Modules::LevelsMap::UiLevelsMapButtonModel>();
        buttonObject.SetActive(true);
        engine::GameObject& presenterObject = Create("map presenter");
        presenterObject.SetActive(false);
        presenter = &presenterObject.AddComponent<Modules::LevelsMap::LevelsMapPresenter>();
        presenter->_levelsMapModel = map;
        presenter->_levelsMapCamera = mapCamera;
        presenter->_levelsMapObject = root;
        auto& blocker = presenterObject.AddComponent<Modules::LevelsMap::BlockCameraScrolling>();
        // The blocker watches both the map and the restaurant window, since either of them can
        // stop the camera drag.
        blocker._levelsMapModel = map;
        blocker._cafeWindowModel = window;
        if (activate) {
            // The map goes first, so its floors and plots are up when the presenter starts and
            // closes it. Tests that activate by hand keep this order.
            root->SetActive(true);
            presenterObject.SetActive(true);
        }
    }

    // The second value is an offset from the clock's seconds. At zero, a saved collect stamp
    // equals Now().unixSeconds and can be compared with it directly.
    engine::ManualClock clock{{1'800'000'000, 0}};
    Modules::Looting::LootableDefinition& coins;
    // The diner's node starts at step 1, which counts as bought. The laundry's starts locked at
    // level 0 and needs Unlock and then Upgrade.
    Modules::Progression::ProgressionNode& dinerNode = MakeNode("map_diner", nullptr, 1, 1);
    Modules::Progression::ProgressionNode& laundryNode = MakeNode("map_laundry");
    Modules::Progression::ProgressionNode& dinerPrestige = MakeNode("prestige_diner", nullptr, 1, 1);
    Modules::Progression::ProgressionNode& laundryPrestige = MakeNode("prestige_laundry", nullptr, 1, 1);
    Modules::Looting::ServiceInventory* inventory = nullptr;
    Scenes* scenes = nullptr;
    Modules::ScreenFade::ScreenFadeModel* fade = nullptr;
    engine::Camera* gameCamera = nullptr;
    // Null until MakeMap fills them in, like the pointers that follow.
    engine::GameObject* root = nullptr;
    engine::GameObject* mapCamera = nullptr;
    engine::GameObject* canvas = nullptr;
    Floor* floor = nullptr;
    Part* diner = nullptr;
    Part* laundry = nullptr;
    Map* map = nullptr;
    Modules::Scrolling::CameraDrag* drag = nullptr;
    Modules::LevelsMap::UiLevelsMapOperations* ops = nullptr;
    Modules::LevelsMap::UiNewCafePopupModel* popup = nullptr;
    Modules::LevelsMap::UiCafeWindowModel* window = nullptr;
    Modules::LevelsMap::UiLevelsMapButtonModel* button = nullptr;
    Modules::LevelsMap::LevelsMapPresenter* presenter = nullptr;
    // Owns the records that the plots, cards and windows refer to; the destructor empties it.
    std::vector<std::unique_ptr<Cafe>> cafes;
};
