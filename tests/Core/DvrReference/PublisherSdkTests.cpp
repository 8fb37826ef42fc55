/*
 * Checks the engine's SDK object: which instance is current, how variables call their listeners,
 * and how calls are recorded. Calls are kept in memory with their arguments as text, and analytics
 * calls are also written to a file, one JSON object per line, while a log path is set. The tests
 * read the same calls back through both routes. The order of the recorded calls is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

namespace {

class PublisherSdkTest : public EngineTest {
protected:
    engine::PublisherSdk sdk;
};

TEST_F(PublisherSdkTest, OneSdkIsCurrentAtATime) {
    EXPECT_EQ(&engine::PublisherSdk::Current(), &sdk);
    {
        // Takes over as the current SDK on construction and hands back to the outer one when the
        // block ends.
        engine::PublisherSdk inner;
        EXPECT_EQ(engine::PublisherSdk::TryCurrent(), &inner);
    }
    EXPECT_EQ(engine::PublisherSdk::TryCurrent(), &sdk);
}

TEST_F(PublisherSdkTest, VariablesNotifyOnChangeAndGuardTheirListeners) {
    auto& variable = sdk.DefineVariable<bool>("Switch", false);
    // A name can be defined once, whatever the value; asking for it with another type gives null
    // instead of an error.
    EXPECT_THROW(sdk.DefineVariable<bool>("Switch", true), std::logic_error);
    EXPECT_EQ(sdk.GetVariable<int32_t>("Switch"), nullptr);
    EXPECT_EQ(sdk.GetVariable<bool>("Nothing"), nullptr);

    std::vector<bool> heard;
    using Handler = engine::DynamicVariable<bool>::Handler;
    const Handler thrower = Handler::Fn([](const bool& v) {
        if (v) throw std::runtime_error("listener failed");
    });
    const Handler recorder = Handler::Fn([&](const bool& v) { heard.push_back(v); });
    variable.AddListener(thrower);  // immediate call with false: no throw
    variable.AddListener(recorder);
    variable.SetValue(true);
    // The throwing listener was added first, yet the recorder still hears true. Its false comes
    // from the immediate call on adding.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // The exception ends up in the log and does not reach the caller of SetValue.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "listener failed"), 1);
    variable.RemoveListener(recorder);
    EXPECT_EQ(variable.ListenerCount(), 1u);

    std::vector<std::string> methods;
    for (const auto& call : sdk.calls()) methods.push_back(call.method + " " + call.Argument("name"));
    // Lookups that found nothing are recorded too, and each AddListener counts as its own
    // subscription. Defining a variable and setting its value leave no entry.
    EXPECT_EQ(methods, (std::vector<std::string>{"GetDynamicVariable Switch", "GetDynamicVariable Nothing",
                                                 "SubscribeDynamicVariable Switch", "SubscribeDynamicVariable Switch",
                                                 "UnsubscribeDynamicVariable Switch"}));
}

TEST_F(PublisherSdkTest, AnalyticsCallsAreRecordedAndWrittenAsJsonLines) {
    const std::string path = ::testing::TempDir() + "publisher_sdk_analytics.jsonl";
    sdk.SetAnalyticsLogPath(path);
    // Two steps bring the frame number to 2, the value expected in the first line of the file.
    Step(2);
    sdk.DesignEvent("OnNodeProgress:Scene2:Grill:Level3:Paid");
    sdk.ResourceFlowEvent(engine::ResourceFlowType::Source, "Coins", 25, 125, "sourceType", "sourceId",
                          engine::ResourceFlowReason::InAppPurchase);
    sdk.LevelCompleted();
    // Writing has to stop here, so that the file read below holds exactly the three calls made so
    // far.
    sdk.SetAnalyticsLogPath("");
    sdk.LevelStarted(4);  // no longer written, still recorded

    // Must stop the test on a mismatch, since the next line takes the first element.
    ASSERT_EQ(sdk.CallsOf("ResourceFlowEvent").size(), 1u);
    const auto& flow = *sdk.CallsOf("ResourceFlowEvent")[0];
    EXPECT_EQ(flow.Argument("flowType"), "Source");
    // In memory the amount is text, while the file holds amounts as numbers, as the check of
    // finalAmount shows.
    EXPECT_EQ(flow.Argument("flowAmount"), "25");
    EXPECT_EQ(flow.Argument("flowReason"), "InAppPurchase");
    EXPECT_EQ(sdk.CallsOf("LevelStarted")[0]->Argument("levelId"), "4");

    std::ifstream file(path);
    std::vector<nlohmann::json> lines;
    // Each line must be a complete JSON document of its own; parse throws on a broken one and the
    // test fails.
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "DesignEvent");
    EXPECT_EQ(lines[0]["frame"], 2);
    EXPECT_EQ(lines[0]["args"]["eventName"], "OnNodeProgress:Scene2:Grill:Level3:Paid");
    EXPECT_EQ(lines[1]["args"]["finalAmount"], 125.0);
    EXPECT_EQ(lines[1]["args"]["currency"], "Coins");
    EXPECT_EQ(lines[2]["call"], "LevelCompleted");
    EXPECT_TRUE(lines[2]["args"].empty());
    std::remove(path.c_str());

    // A path that cannot be opened is reported at once and not at the first event.
    EXPECT_THROW(sdk.SetAnalyticsLogPath("/nonexistent-dir/analytics.jsonl"), std::runtime_error);
}

}  // namespace
