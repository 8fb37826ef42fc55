#pragma once
// Shared by the advert tests: an engine with the simulated publisher SDK (not a development
// build, whatever the build type), makers of the three services with small designer values, and
// enabled progression nodes.
#include <memory>
#include <string>
#include <vector>

#include "Modules/Ads/Banner/ServiceBanner.h"
#include "Modules/Ads/Interstitial/ServiceInterstitial.h"
#include "Modules/Ads/Rewarded/ServiceRewarded.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Application.h"
#include "engine/PublisherSdk.h"
#include "support/EngineFixture.h"

class AdsTest : public EngineTest {
protected:
    AdsTest() { engine().application().isDevelopmentBuild = false; }
    ~AdsTest() override { nodes.clear(); }

    Modules::Progression::ProgressionNode& MakeNode(const std::string& guid) {
        auto node = std::make_unique<Modules::Progression::ProgressionNode>();
        node->guid = guid;
        node->setName(guid);
        node->analyticsName = guid;
        node->Enable();
        nodes.push_back(std::move(node));
        return *nodes.back();
    }

    Modules::Ads::Rewarded::ServiceRewarded& MakeRewarded() {
        return Create("rewarded").AddComponent<Modules::Ads::Rewarded::ServiceRewarded>();
    }

    // Countdown 10 s after readiness, 20 s after an interstitial, 30 s after a rewarded advert,
    // 40 s after Forward.
    Modules::Ads::Interstitial::ServiceInterstitial& MakeInterstitial() {
        auto& s = Create("interstitial").AddComponent<Modules::Ads::Interstitial::ServiceInterstitial>();
        s.interstitialEnabled.fallbackValue = true;
        s.timeoutFirst.fallbackValue = 10;
        s.timeoutAfterInterstitial.fallbackValue = 20;
        s.timeoutAfterRewarded.fallbackValue = 30;
        s.timeoutAfterForward.fallbackValue = 40;
        return s;
    }

    // The first banner after 3 s, later ones after 5 s.
    Modules::Ads::Banner::ServiceBanner& MakeBanner(Modules::Progression::ProgressionNode* noAds,
                                                     Modules::Progression::ProgressionNode* firstBanner) {
        auto& b = Create("banner").AddComponent<Modules::Ads::Banner::ServiceBanner>();
        b.nodeNoAds = noAds;
        b.nodeFirstBanner = firstBanner;
        b.firstBannerDelay.fallbackValue = 3;
        b.bannerDelay.fallbackValue = 5;
        b.bannerEnabled.fallbackValue = true;
        return b;
    }

    engine::PublisherSdk sdk;
    std::vector<std::unique_ptr<Modules::Progression::ProgressionNode>> nodes;
};
