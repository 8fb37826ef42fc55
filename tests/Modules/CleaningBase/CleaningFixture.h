/*
 * Builds the scene that the cleaning tests share and keeps pointers to its parts, so that a test
 * can act on them directly. The constructor makes what each test needs: the ground and its
 * navigation mesh, the services, the nodes and the booster. A test then calls MakePlayer and
 * MakePath as needed and finally MakeFloor, which wires area, robot, painter, zone and counter
 * together, switches them on and steps the first frame. OpenOffer plays a visitor standing in the
 * zone.
 */
#pragma once
// A floor area on a baked 20 x 20 m floor: the block manager, a player (walker, cleaner point), the
// floor service with its robot (agent, painter, offer zone), one dirt plane of 4 x 4 m at 64²
// with its alpha counter, the counter model, the offer dialog and analytics.
#include <memory>
#include <vector>

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/CleaningBase/BlockGameObjectsManager.h"
#include "Modules/CleaningBase/ProgressionPointsPath.h"
#include "Modules/Navigation/NMWalkComponent.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/Progression/ProgressionPoint.h"
#include "Modules/RestaurantCleaning/ServiceRestaurantCleaning.h"
#include "Modules/RewardedOffer/ModelRewardedOfferDialog.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "Modules/Progression/EconomyFixture.h"
#include "engine/BoxCollider.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Navigation/NavigationSettings.h"
#include "engine/Painting/PaintChannelCounter.h"
#include "engine/Painting/PaintCoverage.h"
#include "engine/Painting/PaintSurface.h"
#include "engine/Painting/SurfacePainter.h"
#include "engine/PublisherSdk.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/Mesh.h"
#include "engine/Rendering/MeshFilter.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

// The raw pointers refer to objects owned by the scene, or to nodes from MakeNode, and are null
// until the matching helper has run. The booster, mesh and material belong to the fixture and are
// used by scene objects.
class CleaningTest : public EconomyTest {
protected:
    using Floor = Modules::RestaurantCleaning::ServiceRestaurantCleaning;
    using Robot = Modules::RestaurantCleaning::PollutionCleanerModel;

    CleaningTest() {
        auto& ground = Create("Ground");
        // The box is 1 m high and centred at -0.5, so its top, the walkable floor, lies at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        ground.navigationStatic = true;
        engine::NavigationSettings settings;
        // Has to come after the ground is complete and before the first NavMeshAgent is made by
        // MakePlayer or MakeFloor.
        engine().Facility<engine::Navigation>().Bake(engine().scenes().GetActiveScene(), settings);

        engine().application().isDevelopmentBuild = false;
        // Marked as initialized before the analytics and rewarded services are created, so they
        // find the SDK ready when they start.
        sdk.MarkInitialized();
        Create("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        Create("rewarded").AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
        dialog = &Create("dialog").AddComponent<Modules::RewardedOffer::ModelRewardedOfferDialog>();
        manager = &Create("Blocks").AddComponent<Modules::CleaningBase::BlockGameObjectsManager>();

        areaNode = &MakeNode("node_floor", nullptr, 1, 1);
        launches = &MakeNode("launches");
        booster = std::make_unique<Modules::Boosters::BoosterDefinition>();
        booster->guid = "booster_floor";
        // The booster counts its launches on this node, so a test can read from launches->Progress
        // whether an offer has used one up.
        booster->launchCounter = launches;
        booster->freeAttempts = 1;
        // Enabled last, once the guid, the counter and the free attempts are set.
        booster->Enable();
        plane.primitive = engine::PrimitiveType::Plane;
        material.color = {0.5f, 0.3f, 0.1f, 1};
    }
    // The player stands still in the zone until the dialog opens (a few frames).
    void OpenOffer(Modules::TriggerSystem::TriggerInvoker* who = nullptr) {
        using Modules::TriggerSystem::SignalTrigger;
        using Modules::TriggerSystem::TriggerState;
        // Without an argument the player's invoker is used, so MakePlayer must have run before; a
        // test without a player passes its own invoker.
        auto* w = who ? who : invoker;
        // The signals are emitted by hand, so nobody has to overlap the zone: one Enter, then a
        // Stay after each frame.
        zone->Trigger.Emit(SignalTrigger(nullptr, w, TriggerState::Enter));
        // Ends as soon as the dialog shows and gives up after three frames. It reports nothing
        // itself, so the caller checks dialog->Visible, also when the offer is meant to stay
        // closed.
        for (int i = 0; i < 3 && !dialog->Visible.Value(); ++i) {
            Step();
            zone->Trigger.Emit(SignalTrigger(nullptr, w, TriggerState::Stay));
        }
    }
    ~CleaningTest() override {
        // Scene objects hold unowned pointers to the booster, the mesh and the material. They are
        // destroyed here, while these members still exist; without this they would outlive them.
        engine().DestroyAll();
        booster.reset();
    }

    void MakePlayer(glm::vec3 at = {5, 0, 5}) {
        auto& go = Create("Player");
        // Kept off until the cleaner point is assigned, so that the components wake with the
        // player complete.
        go.SetActive(false);
        go.transform().SetPosition(at);
        go.AddComponent<engine::NavMeshAgent>();
        walk = &go.AddComponent<Modules::Navigation::NMWalkComponent>();
        player = &go.AddComponent<Modules::Player::ModelPlayer>();
        invoker = &go.AddComponent<Modules::TriggerSystem::TriggerInvoker>();
        auto& point = Create("cleanerPoint");
        point.transform().SetParent(&go.transform(), false);
        // One metre ahead of the player: with the player unrotated at (0, 0, -3) a carried robot
        // hangs at z = -2, the edge of the dirt.
        point.transform().SetLocalPosition({0, 0, 1});
        player->cleanerPoint.Reset(&point.transform());
        go.SetActive(true);
    }

    // One path of two points at (-1, 0, 0) and (1, 0, 0), invertible.
    Modules::CleaningBase::ProgressionPointsPath& MakePath(const std::string& name, std::vector<glm::vec3> points,
                                                            Modules::Progression::ProgressionNode* node = nullptr,
                                                            bool invertible = true) {
        auto& go = Create(name);
        go.SetActive(false);
        auto& path = go.AddComponent<Modules::CleaningBase::ProgressionPointsPath>();
        // Without a node of its own the path follows areaNode and opens together with the area.
        // The pointer is read now, so a test that swaps areaNode has to do so before this call.
        path.SetNode(engine::Ref<Modules::Progression::ProgressionNode>(node ? node : areaNode));
        path._canBeInverted = invertible;
        for (size_t i = 0; i < points.size(); ++i) {
            // The points are objects of their own and not children of the path, so the positions
            // given are world positions.
            auto& p = Create(name + " point " + std::to_string(i));
            p.transform().SetPosition(points[i]);
            auto& point = p.AddComponent<Modules::Progression::ProgressionPoint>();
            // Each point carries a node as well, which lets a test lock a single point of an open
            // path.
            point.SetNode(engine::Ref<Modules::Progression::ProgressionNode>(node ? node : areaNode));
            path._points.emplace_back(&point);
        }
        go.SetActive(true);
        return path;
    }

    engine::GameObject& MakeDirt(const std::string& name, Modules::Progression::ProgressionNode* node, glm::vec3 at) {
        auto& go = Create(name);
        go.SetActive(false);
        go.transform().SetPosition(at);
        // The plane primitive measures 10 x 10 units, so a scale of 0.4 gives the 4 x 4 m of dirt.
        go.transform().SetLocalScale({0.4f, 1, 0.4f});
        go.AddComponent<engine::MeshFilter>().sharedMesh = engine::Ref<engine::Mesh>(&plane);
        go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(&material);
        auto& surface = go.AddComponent<engine::PaintSurface>();
        // 64 texels across 4 m make a texel 6.25 cm wide, so the painter's 0.6 m radius reaches
        // almost 10 texels.
        surface.width = surface.height = 64;
        go.AddComponent<engine::PaintChannelCounter>();
        go.AddComponent<Modules::RestaurantCleaning::PaintableMeshModel>()._node.Reset(node);
        go.SetActive(true);
        return go;
    }

    // The floor area with its robot parked at `parking`; `paths` handed to it. Steps one frame.
    void MakeFloor(std::vector<Modules::CleaningBase::ProgressionPointsPath*> paths = {}, glm::vec2 delay = {15, 15},
                   glm::vec2 time = {90, 90}, std::vector<engine::GameObject*> blocked = {}, glm::vec3 parking = {0, 0, -3},
                   bool withDirt = true) {
        // The dirt lies 1 cm above the floor, so that the two surfaces do not coincide.
        if (withDirt) dirt = &MakeDirt("Dirt", areaNode, {0, 0.01f, 0});
        auto& counterGo = Create("Counter");
        // The counter stays off until its mesh list is complete and the area is running.
        counterGo.SetActive(false);
        coverage = &counterGo.AddComponent<engine::PaintCoverage>();
        counter = &counterGo.AddComponent<Modules::RestaurantCleaning::RestaurantCleaningCounterModel>();
        counter->_counterEvent.Reset(coverage);
        // When withDirt is false and no dirt was made before, dirt is null and the list holds only
        // the entries of extraDirt, which a test must fill before this call.
        if (dirt) counter->_paintableMeshes.emplace_back(dirt->GetComponent<Modules::RestaurantCleaning::PaintableMeshModel>());
        for (auto* more : extraDirt)
            counter->_paintableMeshes.emplace_back(more->GetComponent<Modules::RestaurantCleaning::PaintableMeshModel>());

        auto& area = Create("Floor");
        // The robot, painter and zone are parented under this inactive object before they get
        // their components, so none of them wakes early. Switching the area on later wakes the
        // whole tree with its references set.
        area.SetActive(false);
        floor = &area.AddComponent<Floor>();
        floor->_node.Reset(areaNode);
        floor->_randomPollutionDelay = delay;
        floor->_randomPollutionTime = time;
        floor->_counterModel.Reset(counter);
        for (auto* o : blocked) floor->_toDisableOnPolluted.emplace_back(o);
        for (auto* p : paths) floor->_paths.emplace_back(p);

        auto& robotGo = Create("Robot");
        robotGo.transform().SetParent(&area.transform(), false);
        robotGo.transform().SetPosition(parking);
        auto& agent = robotGo.AddComponent<engine::NavMeshAgent>();
        robot = &robotGo.AddComponent<Robot>();
        robot->_navMeshAgent.Reset(&agent);
        robot->_boosterDefinition.Reset(booster.get());
        auto& painterGo = Create("Painter");
        painterGo.transform().SetParent(&robotGo.transform(), false);
        painter = &painterGo.AddComponent<engine::SurfacePainter>();
        painter->brush.radius = 0.6f;
        // With the mask limited to alpha, a brush of alpha 0 removes the dirt's opacity and leaves
        // its colour channels alone; the remaining alpha is what the counter measures.
        painter->brush.color = {0, 0, 0, 0};
        painter->brush.channelMask = engine::PaintBrush::kAlpha;
        robot->_painter.Reset(painter);
        auto& zoneGo = Create("Zone");
        zoneGo.transform().SetParent(&area.transform(), false);
        zone = &zoneGo.AddComponent<Modules::RestaurantCleaning::ModelPollutionCleanerOfferTrigger>();
        // Zone and robot refer to each other, so both must exist before either reference can be
        // set.
        zone->_cleaner.Reset(robot);
        zone->_seconds = 60;
        zone->windowData.placementId = "FloorCleaner";
        robot->_offerTrigger.Reset(zone);
        area.SetActive(true);
        counterGo.SetActive(true);
        // This frame already counts toward the pollution delay, so a test with exact timing has to
        // subtract it.
        Step();
    }

    engine::PublisherSdk sdk;
    Modules::RewardedOffer::ModelRewardedOfferDialog* dialog = nullptr;
    Modules::CleaningBase::BlockGameObjectsManager* manager = nullptr;
    // The node used by MakePath and MakeFloor by default. A test can point it at a locked node
    // first to get an area that starts closed.
    Modules::Progression::ProgressionNode* areaNode = nullptr;
    Modules::Progression::ProgressionNode* launches = nullptr;
    std::unique_ptr<Modules::Boosters::BoosterDefinition> booster;
    engine::Mesh plane;
    engine::Material material;
    Modules::Navigation::NMWalkComponent* walk = nullptr;
    Modules::Player::ModelPlayer* player = nullptr;
    Modules::TriggerSystem::TriggerInvoker* invoker = nullptr;
    engine::GameObject* dirt = nullptr;
    std::vector<engine::GameObject*> extraDirt;  // more dirt meshes for MakeFloor
    engine::PaintCoverage* coverage = nullptr;
    Modules::RestaurantCleaning::RestaurantCleaningCounterModel* counter = nullptr;
    Floor* floor = nullptr;
    Robot* robot = nullptr;
    engine::SurfacePainter* painter = nullptr;
    Modules::RestaurantCleaning::ModelPollutionCleanerOfferTrigger* zone = nullptr;
};
