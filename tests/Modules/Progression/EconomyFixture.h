/*
 * Captures what the economy code reports, so tests can compare levels and balances with the
 * analytics sent for them. The provider splits records by type into two lists and also writes a
 * shared order log, which shows how node and loot records interleave. The makers fill in an asset
 * completely, enable it and keep it in the fixture's vectors, which own it until the fixture is
 * torn down or a test clears them.
 */
#pragma once
// Shared by the economy tests: an engine with the analytics service and a provider that keeps
// every economy record (and their order), plus makers of enabled currencies and nodes.
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Modules/Looting/EventLootTransaction.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/EventNodeUpgraded.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Preferences.h"
#include "support/EngineFixture.h"

class RecordingProvider : public Core::Analytics::AAnalyticsProvider {
public:
    // As gives null when the record is of another type, so other records leave no trace. A node
    // record logs its analytics name, for example "node:A_root".
    void Send(const Core::Analytics::AnalyticsRecord& record) override {
        if (const auto* e = record.As<Modules::Progression::EventNodeUpgraded>()) {
            nodeEvents.push_back(*e);
            order.push_back("node:" + e->Name());
        }
        if (const auto* e = record.As<Modules::Looting::EventLootTransaction>()) {
            lootEvents.push_back(*e);
            order.push_back("loot");
        }
    }
    std::vector<Modules::Progression::EventNodeUpgraded> nodeEvents;
    std::vector<Modules::Looting::EventLootTransaction> lootEvents;
    std::vector<std::string> order;
};

class EconomyTest : public EngineTest {
protected:
    EconomyTest() {
        _analytics = &Create("analytics").AddComponent<Core::Analytics::ServiceZelAnalytics>();
        provider = &Create("provider").AddComponent<RecordingProvider>();
    }
    ~EconomyTest() override {
        // Assets go before the engine does.
        nodes.clear();
        currencies.clear();
    }

    // Every field is set before Enable, because enabling reads the stored level and checks the
    // parent. Pass enable as false to add listeners first or to choose the enable order. The
    // returned reference survives growth of the vector, since the node itself is on the heap, but
    // not nodes.clear().
    Modules::Progression::ProgressionNode& MakeNode(const std::string& guid,
                                                   Modules::Progression::ProgressionNode* parent = nullptr,
                                                   int parentStep = 1, int initialStep = 0, bool enable = true) {
        auto node = std::make_unique<Modules::Progression::ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = "A_" + guid;
        node->parent = parent;
        node->parentStep = parentStep;
        node->initialStep = initialStep;
        if (enable) node->Enable();
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    // The icon label equals the guid, so "coin" appears in price labels as the sprite tag named
    // coin.
    Modules::Looting::LootableDefinition& MakeCurrency(const std::string& guid) {
        auto c = std::make_unique<Modules::Looting::LootableDefinition>();
        c->guid = guid;
        c->setName(guid);
        c->iconLabel = guid;
        c->Enable();
        currencies.push_back(std::move(c));
        return *currencies.back();
    }

    // Leaves _analytics pointing at a destroyed component, so call it at most once in a test.
    void RemoveAnalytics() { engine().DestroyImmediate(&_analytics->gameObject()); }

    engine::Preferences& prefs() { return engine().preferences(); }

    RecordingProvider* provider = nullptr;
    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
    std::vector<std::unique_ptr<Modules::Looting::LootableDefinition>> currencies;

private:
    Core::Analytics::ServiceZelAnalytics* _analytics = nullptr;
};
