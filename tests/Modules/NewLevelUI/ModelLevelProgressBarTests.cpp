/*
 * Feeds experience to the bar and follows it frame by frame. A grant enters the experience node at
 * once and is added to PendingExp; the counted total then catches up as the stars land, each
 * landing raising ExpBounce. The ceremony depends on the counted total, not the stored one, so the
 * tests compare the two while stars are in the air. After the last landing they step once more,
 * because the counter text is written in a later frame update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Modules/NewLevelUI/LevelUpFixture.h"
#include "Modules/NewLevelUI/ProgressBarAppender.h"
#include "engine/Listener.h"
#include "engine/Time.h"

namespace {

using StringListener = engine::Listener<void(const std::string&)>;

class ModelLevelProgressBarTest : public LevelUpTest {
protected:
    // Every distinct counter text, in order.
    std::vector<std::string> counters;
    void RecordCounters() {
        // Empty texts and repeats are dropped, so the list holds the sequence of values however
        // many frames each was shown.
        bar->CounterLabel.AddListener(StringListener::Fn([this](const std::string& text) {
            if (!text.empty() && (counters.empty() || counters.back() != text)) counters.push_back(text);
        }));
    }
};

TEST_F(ModelLevelProgressBarTest, AGrantIsStoredAtOnceAndCountedStarByStarUpToTheCeremony) {
    // Puts 8 into the node without any stars. The step lets the bar take them as counted before
    // the grant under test.
    expNode.AddProgress(8, false);
    Step();
    RecordCounters();
    bar->AddExperience(*starSource, 3);
    EXPECT_EQ(expNode.Progress.Value(), 11);
    EXPECT_EQ(bar->CountedExperience(), 8);

    int landed = 0;
    bar->ExpBounce.AddListener(engine::Listener<void()>::Fn([&] { ++landed; }));
    bool startedBeforeSecondStar = false;
    StepUntil([&] {
        // The second star brings the count to 8 + 2 = 10, the first threshold. A ceremony before
        // that landing would mean the bar went by the stored 11.
        if (landed < 2 && ceremony->IsInProgress()) startedBeforeSecondStar = true;
        return landed == 3;
    });
    Step();
    EXPECT_FALSE(startedBeforeSecondStar);
    EXPECT_TRUE(ceremony->IsInProgress());
    // On reaching 10 the text turns to the next threshold at once, so "10/10" never appears.
    EXPECT_EQ(counters, (std::vector<std::string>{"8/10", "9/10", "10/25", "11/25"}));
    EXPECT_EQ(bar->PendingExp, 0);
    EXPECT_EQ(ActiveStars(), 0);
}

TEST_F(ModelLevelProgressBarTest, OverlappingGrantsNeverShowMoreThanStored) {
    // A single threshold far above the 7 granted keeps the ceremony out of this test.
    bar->levels = {{100}};
    bar->AddExperience(*starSource, 3);
    Step(3);
    bar->AddExperience(*starSource, 4);
    bool over = false;
    StepUntil([&] {
        // Accumulated over all frames, so an excess that shows for only one frame is still caught.
        over |= bar->CountedExperience() > expNode.Progress.Value();
        return bar->PendingExp == 0;
    });
    Step();
    EXPECT_FALSE(over);
    EXPECT_EQ(bar->CounterLabel.Value(), "7/100");
}

TEST_F(ModelLevelProgressBarTest, ABlockedGrantIsStoredButItsStarsAndTheCeremonyWait) {
    bar->IsBlocked.SetValue(true);
    bar->AddExperience(*starSource, 12);
    EXPECT_EQ(expNode.Progress.Value(), 12);
    // Two seconds are more than the 1.1 s of real time from a star's launch to its landing, so a
    // star that ignored the block would have been counted by now.
    Step(120);
    EXPECT_EQ(ActiveStars(), 0);
    EXPECT_EQ(bar->PendingExp, 12);
    EXPECT_FALSE(ceremony->IsInProgress());
    bar->IsBlocked.SetValue(false);
    Step(2);
    // Only one star after two frames, because the second follows 0.2 s later.
    EXPECT_EQ(ActiveStars(), 1);
    StepUntil([&] { return ceremony->IsInProgress(); });
    EXPECT_TRUE(ceremony->IsInProgress());
}

TEST_F(ModelLevelProgressBarTest, AGrantOfZeroOrLessDoesNothing) {
    for (int amount : {0, -3}) {
        bar->AddExperience(*starSource, amount);
        Step(30);
        EXPECT_EQ(expNode.Progress.Value(), 0) << amount;
        EXPECT_EQ(bar->PendingExp, 0) << amount;
        // Looks at all children and not just the active ones: no star may even have been created.
        EXPECT_TRUE(bar->starParticleContainer->gameObject().transform().children().empty()) << amount;
    }
}

TEST_F(ModelLevelProgressBarTest, PastTheLastThresholdTheBarIsFullAndReadsMaxWithoutACeremony) {
    bar->levels = {{10}, {25}, {50}};
    levelNode.SetProgress(3, false);
    // From 48 the four stars lead to 52. The third threshold is 50, so 50, 51 and 52 all read
    // "MAX" and are recorded as one entry.
    expNode.AddProgress(48, false);
    Step();
    RecordCounters();
    bar->AddExperience(*starSource, 4);
    StepUntil([&] { return bar->PendingExp == 0; });
    Step(120);
    EXPECT_EQ(counters, (std::vector<std::string>{"48/50", "49/50", "MAX"}));
    EXPECT_NEAR(bar->BarValue.Value(), 1.0f, 1e-3f);
    EXPECT_FALSE(ceremony->IsInProgress());
    EXPECT_EQ(levelNode.Progress.Value(), 3);
}

TEST_F(ModelLevelProgressBarTest, ZeroThresholdsFillNothingAndALockedLevelNodeStartsNoCeremony) {
    // Thresholds of 0 are already met with no experience, so the bar is past its last level from
    // the start.
    bar->levels = {{0}, {0}};
    Step(5);
    EXPECT_EQ(bar->CounterLabel.Value(), "MAX");

    Modules::Progression::ProgressionNode& locked = MakeNode("locked_level", &expNode, 99);
    bar->NodeProgress = &locked;
    bar->levels = {{100}};
    expNode.AddProgress(20, false);
    Step(5);
    EXPECT_FALSE(ceremony->IsInProgress());
    // Five frames run with the locked node but the warning comes once, so it is not repeated each
    // frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is locked"), 1);
}

TEST_F(ModelLevelProgressBarTest, StarGapsFollowGameTimeWhileFlightsTakeRealTime) {
    struct Case {
        float timeScale;
        std::vector<double> gaps;  // game seconds between launches
    };
    // The gaps are 0.2 divided by 1, 2 and 3. At scale 15 one frame lasts 15 / 60 = 0.25 game
    // seconds, longer than any of them, so the stars leave one per frame.
    for (const Case& c : {Case{1.0f, {0.2, 0.1, 0.0667}}, Case{15.0f, {0.25, 0.25, 0.25}}}) {
        engine::Time::SetTimeScale(c.timeScale);
        bar->levels = {{1000}};
        std::vector<double> launches;
        std::vector<double> landings;
        const auto onLanding = engine::Listener<void()>::Fn([&] { landings.push_back(engine::Time::unscaledTime()); });
        bar->ExpBounce.AddListener(onLanding);
        int shown = 0;
        int launched = 0;
        double firstLaunchReal = 0;
        bar->AddExperience(*starSource, 4);
        StepUntil([&] {
            // Stars in flight plus stars landed is the number launched so far, so a rise marks a
            // launch even if another star lands in the same frame.
            const int now = ActiveStars() + static_cast<int>(landings.size());
            if (now > shown) {
                if (launched == 0) firstLaunchReal = engine::Time::unscaledTime();
                launches.push_back(engine::Time::time());
                ++launched;
                shown = now;
            }
            return landings.size() == 4;
        });
        ASSERT_EQ(launches.size(), 4u) << c.timeScale;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(launches[i + 1] - launches[i], c.gaps[i], 1.0 / 60 * c.timeScale + 1e-6) << c.timeScale << " " << i;
        // leap 0.5 + pause 0.3 + flight 0.3 of real time
        EXPECT_NEAR(landings[0] - firstLaunchReal, 1.1, 2.0 / 60) << c.timeScale;
        // The listener writes to a vector that ends with this pass of the loop, so it must be gone
        // before the next pass raises ExpBounce.
        bar->ExpBounce.RemoveListener(onLanding);
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(ModelLevelProgressBarTest, ThePoolReusesLandedStars) {
    bar->levels = {{1000}};
    bar->AddExperience(*starSource, 3);
    StepUntil([&] { return bar->PendingExp == 0; });
    const size_t made = bar->starParticleContainer->gameObject().transform().children().size();
    EXPECT_EQ(bar->IdleCount(), made);
    // Two stars are fewer than the three landed ones, so the pool can serve them all and the child
    // count must not grow.
    bar->AddExperience(*starSource, 2);
    StepUntil([&] { return bar->PendingExp == 0; });
    EXPECT_EQ(bar->starParticleContainer->gameObject().transform().children().size(), made);
}

TEST_F(ModelLevelProgressBarTest, TheLevelLabelFollowsTheLevelNode) {
    EXPECT_EQ(bar->LevelLabel.Value(), "1");
    levelNode.Upgrade(false);
    EXPECT_EQ(bar->LevelLabel.Value(), "2");
}

TEST_F(ModelLevelProgressBarTest, AnAppenderGrantsItsAmountOnItsCommand) {
    struct Source : Core::MVVM::AViewModel {
        Core::MVVM::ObservableCommand<> Bought;
        void Properties(Core::MVVM::PropertyVisitor& v) override { v.Property("Bought", Bought); }
    };
    engine::GameObject& go = Create("zone");
    // Inactive until the reference is filled in, so the appender finds its command when it wakes.
    // The command is looked up by the name that Properties reports.
    go.SetActive(false);
    Source& source = go.AddComponent<Source>();
    auto& appender = go.AddComponent<Modules::NewLevelUI::ProgressBarAppender>();
    appender.reference.property = "Bought";
    appender.reference.viewModel = &source;
    appender.amount = 5;
    go.SetActive(true);
    source.Bought.Emit();
    EXPECT_EQ(expNode.Progress.Value(), 5);
    EXPECT_EQ(bar->PendingExp, 5);
}

}  // namespace
