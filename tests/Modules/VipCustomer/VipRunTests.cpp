// The VIP run replayed in process on the shipped content (seed 1, the fryer bought, 200 coins),
// as the executable runs it: the first VIP's camera cue and the lounge's camera pose, the HUD
// icon and the bubble while it waits, one rewarded show on "VipClaim", the third VIP gone unpaid.
// Then the shipped levels' placement rule: VIP cells and spawn points stand on the navigation
// mesh, so a VIP's 0.5 m arrival in three dimensions can pass.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Modules/ViewpointSystem/Viewpoint.h"
#include "Modules/VipCustomer/ServiceVipCustomers.h"
#include "Modules/VipCustomer/UI/UIVipCustomerIconModel.h"
#include "Modules/VipCustomer/UI/VipCustomerView.h"
#include "Modules/VipCustomer/VipCustomerCell.h"
#include "Modules/VipCustomer/VipCustomerModel.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Preferences.h"
#include "engine/PublisherSdk.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

using Modules::VipCustomer::ServiceVipCustomers;
using Modules::VipCustomer::VipCustomerModel;
using Modules::VipCustomer::UI::UIVipCustomerIconModel;

// One scripted pointer state, held until the run reaches its frame; the position is handed to the
// input queue unchanged.
struct Touch {
    long long frame;
    glm::vec2 position;
    bool down;
};

// Reads one JSON object per line and skips blank lines. A file that cannot be opened yields an
// empty list, which the caller has to check, while a malformed line or an absent key throws. File
// order is kept, and the replay depends on it being ascending by frame.
std::vector<Touch> LoadScript(const std::string& name) {
    std::vector<Touch> touches;
    std::ifstream file(std::string(RESTAURANT_SOURCE_DIR) + "/content/scripts/" + name);
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        const nlohmann::json j = nlohmann::json::parse(line);
        touches.push_back({j.at("frame").get<long long>(), {j.at("pointer")[0].get<float>(), j.at("pointer")[1].get<float>()},
                           j.at("down").get<bool>()});
    }
    return touches;
}

// Searches the active scene's root objects by name, so it works only once that scene is loaded.
// The first match wins, and nullptr means there is none.
engine::GameObject* Root(engine::Engine& engine, const std::string& name) {
    for (engine::GameObject* go : engine.scenes().GetActiveScene().GetRootGameObjects())
        if (go->name() == name) return go;
    return nullptr;
}

TEST(VipRun, TheScriptedVipRunOnTheShippedContent) {
    engine::PublisherSdk sdk;  // the executable's simulated publisher: adverts pay on the next frame
    engine::CapturingLogSink log;
    engine::EngineOptions options;
    // The engine keeps a pointer to this sink, so log is declared before the engine and outlives
    // it.
    options.logSink = &log;
    options.seed = 1;
    engine::Engine engine(options);
    sdk.SetAdsFill(true);
    sdk.Initialize();
    // Seeded before the content and the scene load, so code that reads these keys while starting
    // finds them already set.
    for (auto [key, value] : {std::pair{"node_fryer", 1}, {"__inventory_soft", 200}, {"node_quest_welcome", 1}, {"node_quest_carry_burgers", 0}})
        engine.preferences().SetInt(key, value);
    engine.LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    const std::vector<Touch> touches = LoadScript("vip.jsonl");
    ASSERT_FALSE(touches.empty());
    size_t next = 0;
    (void)engine.scenes().LoadSceneAsync(0);
    long long frame = 0;
    // Advances the run by one frame. Touches are queued before Frame() so that this same frame can
    // see them, and each advance must go through here or the counter drifts from the script.
    auto step = [&] {
        ++frame;
        // A loop, because several entries may share a frame: with entries at 10, 10 and 12, frame
        // 10 queues two and leaves the third waiting. An entry out of order would hold back those
        // behind it.
        while (next < touches.size() && touches[next].frame <= frame) {
            engine.input().QueueTouch(0, touches[next].down, touches[next].position);
            ++next;
        }
        engine.Frame();
    };
    while (frame < 60) step();
    ServiceVipCustomers* service = ServiceVipCustomers::Container().Resolve(true).Get();
    UIVipCustomerIconModel* icon = UIVipCustomerIconModel::Container().Resolve(true).Get();
    engine::GameObject* lounge = Root(engine, "VipLounge");
    ASSERT_TRUE(service && icon && lounge);
    auto* view = lounge->transform().Find("Lounge view")->gameObject().GetComponent<Modules::ViewpointSystem::Viewpoint>();
    ASSERT_NE(view, nullptr);

    // -1 stands for "not seen yet"; the spawn, HUD and bubble checks test for it so that they keep
    // the first frame only.
    long long spawnFrame = -1, cueFrame = -1, hudFrame = -1, bubbleFrame = -1;
    bool focused = false;
    // Fires inside step(), after the counter has moved, so the frame noted is the current one.
    // Unlike the others it is overwritten on a repeat, so a second cue would break the one-second
    // check below.
    service->CameraOneShot.AddListener(engine::Listener<void()>::Fn([&] { cueFrame = frame; }));
    while (frame < 4000) {
        step();
        // Read afresh each frame, since the latest customer changes during the run and is null
        // before the first arrives.
        VipCustomerModel* vip = service->LastCustomer.Value().Get();
        if (vip && spawnFrame < 0) spawnFrame = frame;
        // Latched: the pose need be focused on just one sampled frame after the cue.
        if (cueFrame > 0 && !focused) focused = view->IsFocused();
        if (hudFrame < 0 && icon->Visible.Value() && icon->AwaitingTimeText.Value() == "0:25") hudFrame = frame;
        if (vip && bubbleFrame < 0) {
            auto* bubble = vip->GetComponent<Modules::VipCustomer::UI::VipCustomerView>();
            // Text and active state must hold together, as a hidden bubble could already carry the
            // text.
            if (bubble && bubble->_uiParent->gameObject().activeSelf() && bubble->_requiredCountOutput->GetText() == "x1")
                bubbleFrame = frame;
        }
    }
    ASSERT_GT(spawnFrame, 0);
    // One second is 60 frames here, so a spawn at frame 300 accepts a cue from 358 to 362. A cue
    // that never came leaves -1 and fails too.
    EXPECT_NEAR(cueFrame - spawnFrame, 60, 2) << "the cue comes 1 s after the first VIP";
    EXPECT_TRUE(focused) << "the lounge's camera pose takes the cue";
    EXPECT_GT(hudFrame, spawnFrame) << "the HUD icon shows the 25 s wait";
    EXPECT_GT(bubbleFrame, spawnFrame) << "the bubble shows x1";
    // The service shows the high-value advert when one is loaded, else the ordinary one.
    auto shows = sdk.CallsOf("ShowHighValueRewardedVideoAd");
    // Both kinds of show go into one list, so the count below covers them together.
    for (const auto* call : sdk.CallsOf("ShowRewardedVideoAd")) shows.push_back(call);
    if (engine.application().isDevelopmentBuild) {
        EXPECT_TRUE(shows.empty()) << "a development build pays the reward without showing an advert";
    } else {
        // Fatal on a mismatch, because the next line indexes the first element.
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0]->Argument("placementName"), "VipClaim");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "VIP paid: 12 (x3)"), 1);
    while (frame < 11700) step();
    // Counts run from the start, so the payment of 12 is one of these two. The shorter text
    // matches whatever the amount.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "VIP paid: "), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "VIP left unpaid"), 1);
    for (const auto& e : log.entries)
        EXPECT_NE(e.level, engine::LogLevel::Warning) << e.message;
    // The default of 1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine.preferences().GetInt("IsFirstVipCustomerSpawn", 1), 0);
    // Torn down while the sink, the publisher and the locals captured by the listener still exist.
    engine.DestroyAll();
}

TEST(VipContent, CellsAndSpawnPointsOfTheShippedLevelsStandOnTheNavigationMesh) {
    engine::CapturingLogSink log;
    engine::EngineOptions options;
    options.logSink = &log;
    engine::Engine engine(options);
    engine.LoadContent(std::string(RESTAURANT_SOURCE_DIR) + "/content");
    (void)engine.scenes().LoadSceneAsync(0);
    for (int i = 0; i < 30; ++i) engine.Frame();
    ServiceVipCustomers* service = ServiceVipCustomers::Container().Resolve(true).Get();
    ASSERT_NE(service, nullptr);
    std::vector<glm::vec3> places;
    for (const auto& cell : service->_customerArrivalPoints) places.push_back(cell->transform().position());
    for (const auto& point : service->_spawnPoints) places.push_back(point->transform().position());
    // Keeps the loop below from passing on empty or nearly empty lists.
    ASSERT_GE(places.size(), 3u);
    for (const glm::vec3& place : places) {
        engine::NavMeshHit hit;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(place, hit, 1.0f)) << place.x << ", " << place.z;
        // The search reaches 1 m but only 0.1 m is accepted, height included. A point 0.4 m above
        // the mesh is found and fails here, with its distance reported; one 2 m away already stops
        // at the assertion above.
        EXPECT_LE(glm::distance(hit.position, place), 0.1f) << place.x << ", " << place.z;
    }
    engine.DestroyAll();
}

}  // namespace
