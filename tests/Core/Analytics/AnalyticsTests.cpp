/*
 * Checks how a record sent to the analytics service reaches the providers that have joined a
 * shared set, and how the service itself is found through the locator. Providers write into one
 * journal, so its order shows the order of delivery. The service is created with the fixture and
 * is already registered when a test body starts. What a provider throws is looked for in the
 * fixture's log, because Send does not pass it on to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/AnalyticsRecord.h"
#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "support/EngineFixture.h"

using namespace Core::Analytics;
using Core::DependencyManagement::ZelLocator;

namespace {

struct EventLevelUp {
    int level = 0;
};
struct EventUnknown {};

// Records "<name>:<level>" for the one record type it knows.
class RecordingProvider : public AAnalyticsProvider {
public:
    // Not owned: it points at the fixture's journal and has to be set before the first
    // EventLevelUp arrives, because Send writes through it.
    std::vector<std::string>* journal = nullptr;
    bool fail = false;

    void Send(const AnalyticsRecord& record) override {
        // Throws before looking at the record, so a failing provider leaves no entry in the
        // journal.
        if (fail) throw std::runtime_error("provider " + name() + " failed");
        if (const auto* e = record.As<EventLevelUp>()) journal->push_back(name() + ":" + std::to_string(e->level));
    }
};

class AnalyticsTest : public EngineTest {
protected:
    std::vector<std::string> journal;
    ServiceZelAnalytics& service = Create("analytics").AddComponent<ServiceZelAnalytics>();

    RecordingProvider& Provider(const std::string& name, engine::GameObject* on = nullptr) {
        // Without a given object the provider gets a new one of the same name; passing one lets a
        // test prepare it first, for example as inactive.
        auto& go = on ? *on : Create(name);
        auto& provider = go.AddComponent<RecordingProvider>();
        provider.setName(name);
        provider.journal = &journal;
        return provider;
    }
};

TEST_F(AnalyticsTest, ProvidersReceiveEachRecordNewestFirstEachInItsOwnGuard) {
    Provider("old");
    // The failing provider sits between the two others in delivery order, so "old:3" in the
    // journal proves that sending went on after the exception.
    Provider("middle").fail = true;
    Provider("new");
    ZelLocator::Resolve<ServiceZelAnalytics>()->Send(EventLevelUp{3});
    EXPECT_EQ(journal, (std::vector<std::string>{"new:3", "old:3"}));
    ASSERT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "provider middle failed"));
    EXPECT_EQ(log.entries[0].context, "middle");
}

TEST_F(AnalyticsTest, UnknownRecordsAreIgnoredAndNoProviderDropsThemSilently) {
    service.Send(EventUnknown{});
    service.Send(42);
    Provider("only");
    service.Send(EventUnknown{});
    service.Send(std::string("text"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.entries.empty());

    const EventLevelUp record{7};
    const AnalyticsRecord view = AnalyticsRecord::Of(record);
    EXPECT_TRUE(view.Is<EventLevelUp>());
    EXPECT_EQ(view.As<EventUnknown>(), nullptr);
    EXPECT_EQ(view.As<EventLevelUp>(), &record);
    EXPECT_EQ(view.TypeName(), "EventLevelUp");
}

TEST_F(AnalyticsTest, AProviderJoinsWhenEnabledAndLeavesOnlyWhenDestroyed) {
    auto& inactive = Create("inactive");
    inactive.SetActive(false);
    auto& late = Provider("late", &inactive);
    auto& disabled = Provider("disabled");
    auto& destroyed = Provider("destroyed");
    EXPECT_FALSE(AAnalyticsProvider::Set().Contains(&late));

    // Neither switching off the component nor deactivating its object takes the provider out of
    // the set; only the destruction below does.
    disabled.SetEnabled(false);
    disabled.gameObject().SetActive(false);
    engine().DestroyImmediate(&destroyed.gameObject());
    inactive.SetActive(true);  // enabled for the first time now: joins
    service.Send(EventLevelUp{1});
    // The joining order was disabled, destroyed, late. With destroyed gone, newest first gives
    // late, then disabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:1", "disabled:1"}));
    EXPECT_EQ(AAnalyticsProvider::Set().Count(), 2);

    // Disabled and enabled again: still one member, its place unchanged.
    late.SetEnabled(false);
    late.SetEnabled(true);
    journal.clear();
    service.Send(EventLevelUp{2});
    EXPECT_EQ(journal, (std::vector<std::string>{"late:2", "disabled:2"}));
}

TEST_F(AnalyticsTest, TheServiceIsRegisteredWhileItLives) {
    EXPECT_EQ(ZelLocator::Resolve<ServiceZelAnalytics>().Get(), &service);
    EXPECT_EQ(service.Container.Resolve().Get(), &service);
    // The service's own view of the providers follows the providers that join.
    auto& provider = Provider("joined");
    EXPECT_TRUE(service.Providers.Contains(&provider));
    EXPECT_EQ(service.Providers.Count(), 1);
    // Destroying the object unregisters the service, after which Resolve throws instead of
    // returning an empty reference.
    engine().DestroyImmediate(&service.gameObject());
    try {
        ZelLocator::Resolve<ServiceZelAnalytics>();
        FAIL() << "expected the locator's error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Service ServiceZelAnalytics not registered");
    }
}

}  // namespace
