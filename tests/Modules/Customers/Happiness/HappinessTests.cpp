// The customers' happiness clock, the global happiness table, the smile pop-up scheduler, the
// bar, and the guest counter.
#include <gtest/gtest.h>

#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Customers/CustomerCounterUtil.h"
#include "Modules/Customers/Happiness/CustomerHappinessModel.h"
#include "Modules/Customers/Happiness/CustomerHappinessPresenter.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/Customers/Happiness/ShowCustomerSmileHappiness.h"
#include "Modules/Customers/Happiness/UiCustomersHappinessBarView.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"
#include "engine/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/Image.h"
#include "support/EngineFixture.h"

namespace happiness_test {

using namespace Modules::Customers::Happiness;

class TestHappyCustomer : public Core::MVVM::ZelBehaviour, public IHappinessCustomer {
public:
    Core::MVVM::ObservableCommand<> start;
    Core::MVVM::ObservableCommand<> apply;
    Core::MVVM::ObservableCommand<>& StartHappiness() override { return start; }
    Core::MVVM::ObservableCommand<>& ApplyHappiness() override { return apply; }
};

}  // namespace happiness_test

// The registration stands at global scope and names the type in full, so the namespace is closed
// before it and opened again after it.
ENGINE_REGISTER_COMPONENT(happiness_test::TestHappyCustomer, "TestHappyCustomer");

namespace happiness_test {
namespace {

// Sets up one camera and one happiness service for each test. The camera places customers on
// screen, and the two rows of the service make a low value cost and a high value pay.
class HappinessTest : public EngineTest {
protected:
    HappinessTest() {
        engine::GameObject& cameraGo = Create("Camera");
        camera = &cameraGo.AddComponent<engine::Camera>();
        cameraGo.AddComponent<Modules::ViewpointSystem::ServiceViewpointHandler>();

        engine::GameObject& serviceGo = Create("Happiness");
        // Inactive until the rows are set, so the service never starts without its table.
        serviceGo.SetActive(false);
        service = &serviceGo.AddComponent<ServiceCustomersHappiness>();
        // Up to 0.5 a customer takes 0.1 from the global value, from 0.5 on it adds 0.3. The rows
        // share the end 0.5 on purpose, which makes their order matter.
        service->_ranges = {Row(0.0f, 0.5f, 0.1f, ApplyHappinessType::Remove), Row(0.5f, 1.0f, 0.3f, ApplyHappinessType::Add)};
        serviceGo.SetActive(true);
    }

    static HappinessRangeData Row(float a, float b, float value, ApplyHappinessType type) {
        HappinessRangeData row;
        row._range = {a, b};
        row._value = value;
        row._applyType = type;
        return row;
    }

    struct Customer {
        TestHappyCustomer* customer = nullptr;
        CustomerHappinessModel* model = nullptr;
    };

    // A customer (with or without the happiness interface) whose view point stands at a
    // viewport point of the camera.
    Customer MakeCustomer(bool happy = true, glm::vec2 viewport = {0.5f, 0.5f}) {
        engine::GameObject& go = Create("Customer");
        // The whole tree is built while inactive, so the model and the presenter wake up only once
        // the customer, the ranges and the view point are all in place.
        go.SetActive(false);
        Customer c;
        if (happy) c.customer = &go.AddComponent<TestHappyCustomer>();
        engine::GameObject& child = Create("Happiness");
        child.transform().SetParent(&go.transform());
        c.model = &child.AddComponent<CustomerHappinessModel>();
        // Together the ranges cover 0.2 to 1, so a customer below 0.2 has no smile to show.
        c.model->_smileRanges.resize(2);
        c.model->_smileRanges[0]._range = {0.5f, 1.0f};
        c.model->_smileRanges[1]._range = {0.2f, 0.5f};
        engine::GameObject& view = Create("ViewPoint");
        view.transform().SetParent(&go.transform());
        // The inverse of the on-screen check: the point is set 10 units in front of the camera so
        // that it projects back to the wanted viewport position.
        view.transform().SetPosition(camera->ViewportToWorldPoint({viewport.x, viewport.y, 10.0f}));
        c.model->_viewPoint = &view.transform();
        auto& presenter = child.AddComponent<CustomerHappinessPresenter>();
        presenter._model = c.model;
        go.SetActive(true);
        return c;
    }

    engine::Camera* camera = nullptr;
    ServiceCustomersHappiness* service = nullptr;
};

TEST_F(HappinessTest, WaitingFortyFiveOfSixtySecondsAppliesAQuarterAndTheClockEndsAtZeroOnce) {
    Customer c = MakeCustomer();
    int over = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    };
    Counter counter{&over};
    c.model->HappinessOver.AddListener(engine::Listener<void()>::Of<&Counter::Hit>(&counter));
    StepSeconds(5);
    EXPECT_FLOAT_EQ(c.model->Happiness.Value(), 1.0f) << "not started";
    c.customer->start.Emit();
    // The clock falls from 1 to 0 in 60 s, so 45 s leave 1 - 45 / 60 = 0.25. That lies in the
    // first row, and the global value goes from 0.5 to 0.4.
    StepSeconds(45);
    EXPECT_NEAR(c.model->Happiness.Value(), 0.25f, 0.01f);
    c.customer->apply.Emit();
    EXPECT_TRUE(c.model->WasHappinessApplied.Value());
    EXPECT_FLOAT_EQ(service->Value(), 0.4f) << "0.25 lies in the Remove row";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Happiness applied: 0.25, global 0.50 -> 0.40"));

    c.customer->apply.Emit();
    EXPECT_FLOAT_EQ(service->Value(), 0.4f) << "a second apply of the visit is ignored";

    // 65 s in all take the clock past its end; the 5 s after that show that the end is announced
    // once and not on each frame at zero.
    StepSeconds(20);
    EXPECT_FLOAT_EQ(c.model->Happiness.Value(), 0.0f) << "the clock runs on after the apply";
    StepSeconds(5);
    EXPECT_EQ(over, 1);

    // Switching the customer's object off and on is what a pooled customer goes through between
    // two visits.
    c.model->gameObject().transform().parent()->gameObject().SetActive(false);
    c.model->gameObject().transform().parent()->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(c.model->Happiness.Value(), 1.0f) << "a new visit starts fresh";
    EXPECT_FALSE(c.model->IsStarted.Value());
    EXPECT_FALSE(c.model->WasHappinessApplied.Value());
    c.customer->start.Emit();
    // One second more than the full clock, so the second visit reaches its end as well.
    StepSeconds(61);
    EXPECT_EQ(over, 2) << "once per enabled period";
}

TEST_F(HappinessTest, AZeroDurationReadsZeroAndAModelWithoutCustomerNeverStarts) {
    Customer c = MakeCustomer();
    // The model is switched off and on afterwards so that it begins a visit with the new duration.
    // A share of a zero duration has no value, so it must read 0 rather than the result of a
    // division.
    c.model->_duration = 0;
    c.model->gameObject().SetActive(false);
    c.model->gameObject().SetActive(true);
    c.customer->start.Emit();
    Step();
    EXPECT_EQ(c.model->Happiness.Value(), 0.0f);

    Customer plain = MakeCustomer(false);
    EXPECT_EQ(plain.model->Customer(), nullptr);
    // Even with the flag forced on, the clock stands still when no customer was found.
    plain.model->IsStarted.SetValue(true);
    StepSeconds(10);
    EXPECT_FLOAT_EQ(plain.model->Happiness.Value(), 1.0f);
}

TEST_F(HappinessTest, RowsAreClosedTheEarlierWinsAndTheGlobalValueClamps) {
    struct Case {
        float happiness;
        float before;
        float after;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.4f},  // shared end: the earlier (Remove) row
        {0.9f, 0.9f, 1.0f},  // 0.9 + 0.3 clamps to 1
        {0.1f, 0.05f, 0.0f}, // 0.05 - 0.1 clamps to 0
        {1.5f, 0.5f, 0.4f},  // in no row: row 0
    };
    for (const Case& c : cases) {
        service->GlobalHappiness.SetValue(c.before);
        service->ApplyHappiness(c.happiness);
        EXPECT_FLOAT_EQ(service->Value(), c.after) << c.happiness << " from " << c.before;
    }
    // A value that is neither Add nor Remove must throw before anything is written, which is why
    // the global value is still 0.5 afterwards.
    service->_ranges[0]._applyType = static_cast<ApplyHappinessType>(7);
    service->GlobalHappiness.SetValue(0.5f);
    EXPECT_THROW(service->ApplyHappiness(0.2f), std::out_of_range);
    EXPECT_FLOAT_EQ(service->Value(), 0.5f);
}

TEST_F(HappinessTest, APrewarmResetsTheDefault) {
    service->GlobalHappiness.SetValue(0.9f);
    service->OnPrewarmStarted();
    EXPECT_FLOAT_EQ(service->Value(), 0.5f);
}

TEST_F(HappinessTest, APopUpShowsForItsDurationThenBlocks) {
    service->SetEnabled(false);  // no rolls of its own
    Customer c = MakeCustomer();
    // The first number is how long the smile shows, the second how long the customer is blocked
    // afterwards.
    c.model->ShowHappiness(2.0f, 3.0f);
    EXPECT_TRUE(c.model->Visible.Value());
    EXPECT_FALSE(ShowCustomerSmileHappiness::IsSuitable(*c.model)) << "already showing";
    StepSeconds(1.9);
    EXPECT_TRUE(c.model->Visible.Value());
    StepSeconds(0.2);
    EXPECT_FALSE(c.model->Visible.Value());
    // 2.1 s after the call the smile is 0.1 s gone, so about 2.9 of the 3 s block remain.
    EXPECT_GT(c.model->BlockVisibleTime.Value(), 2.5f);
    EXPECT_FALSE(ShowCustomerSmileHappiness::IsSuitable(*c.model)) << "blocked";
    c.model->ShowHappiness(2.0f, 3.0f);
    EXPECT_FALSE(c.model->Visible.Value()) << "a blocked customer shows nothing";
    // The refused call must not have started a new block: 3.1 s cover the rest of the first one.
    StepSeconds(3.1);
    EXPECT_EQ(c.model->BlockVisibleTime.Value(), 0.0f);
    EXPECT_TRUE(ShowCustomerSmileHappiness::IsSuitable(*c.model));
}

TEST_F(HappinessTest, OnlyCustomersOnScreenAndInASmileRangeAreSuitable) {
    struct Case {
        glm::vec2 viewport;
        bool suitable;
    };
    // The borders are not alike: 0.03 from the left edge, the right edge or the top is already too
    // close, while the very bottom edge still counts and only a point below it is out.
    const Case cases[] = {{{0.5f, 0.5f}, true}, {{0.5f, 0.97f}, false}, {{0.03f, 0.5f}, false},
                          {{0.97f, 0.5f}, false}, {{0.5f, -0.05f}, false}, {{0.5f, 0.0f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ShowCustomerSmileHappiness::IsSuitable(*MakeCustomer(true, c.viewport).model), c.suitable)
            << c.viewport.x << ", " << c.viewport.y;

    Customer sad = MakeCustomer();
    // 0.1 lies under the lowest smile range, which begins at 0.2.
    sad.model->Happiness.SetValue(0.1f);
    EXPECT_FALSE(ShowCustomerSmileHappiness::IsSuitable(*sad.model)) << "outside every smile range";
    Customer applied = MakeCustomer();
    applied.model->WasHappinessApplied.SetValue(true);
    EXPECT_FALSE(ShowCustomerSmileHappiness::IsSuitable(*applied.model));
}

TEST_F(HappinessTest, TheFourthFailedRollForcesAPopUpAndOnlyThatResetsTheCount) {
    // Declared before the scheduler and so destroyed after it. The scheduler reads the settings as
    // they are at each roll, which lets the test change the chance below without a second Init.
    ShowCustomersHappinessViewSettings settings;
    settings._chance = -1.0f;  // every roll fails
    ShowCustomerSmileHappiness scheduler(settings, CustomerHappinessModel::Set());
    scheduler.Init();
    // Three failures count up to 3, the fourth forces a pop-up and sets the count to 0, and the
    // fifth begins again at 1. The reset comes even though this test has made no customer yet.
    const int expected[] = {1, 2, 3, 0, 1};
    for (int count : expected) {
        // Two halves make up the one second between rolls, so the time has to be carried over from
        // call to call.
        scheduler.OnUpdate(0.5f);
        scheduler.OnUpdate(0.5f);
        EXPECT_EQ(scheduler.FailedAttemptsCount(), count);
    }
    settings._chance = 1.0f;
    scheduler.OnUpdate(1.0f);
    EXPECT_EQ(scheduler.FailedAttemptsCount(), 1) << "a success does not reset the count";

    Customer shown = MakeCustomer();
    settings._chance = -1.0f;
    // The count stands at 1, so these failures make it 2, then 3, and the third is the one that
    // forces a pop-up. The engine is not stepped here, so the smile comes from this scheduler.
    for (int i = 0; i < 3; ++i) scheduler.OnUpdate(1.0f);
    EXPECT_TRUE(shown.model->Visible.Value()) << "the forced roll picks the one suitable customer";
}

TEST_F(HappinessTest, TheServiceRollsEverySecondAndShowsSmilesOfUnstartedCustomers) {
    Customer c = MakeCustomer(false);
    int shows = 0;
    // Counts the moments a smile appears, not the frames it stays, and gives up after 2400 frames,
    // or 40 s.
    for (int i = 0; i < 40 * 60 && shows < 2; ++i) {
        const bool before = c.model->Visible.Value();
        Step();
        if (!before && c.model->Visible.Value()) ++shows;
    }
    EXPECT_EQ(shows, 2) << "a forced pop-up comes at least every 4 s, blocks and durations allowing";
}

TEST_F(HappinessTest, TheBarClosesItsGapWithoutOvershooting) {
    engine::GameObject& go = Create("Bar");
    auto& fill = go.AddComponent<engine::Image>();
    auto& bar = go.AddComponent<UiCustomersHappinessBarView>();
    bar._happinessFill = &fill;
    bar.UpdateHappinessImmediate(0.5f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.5f);
    bar.SetTarget(1.0f);
    Step();
    // Each frame closes the share 10 * dt of the remaining gap: 0.5 * 10 / 60 is about 0.083, so
    // the fill reads about 0.583.
    EXPECT_NEAR(fill.fillAmount, 0.5f + 0.5f * 10.0f / 60.0f, 1e-4f);
    // The gap shrinks to 5/6 of itself each frame, so after 180 frames next to nothing is left and
    // the fill still has not passed 1.
    StepSeconds(3);
    EXPECT_LE(fill.fillAmount, 1.0f);
    EXPECT_NEAR(fill.fillAmount, 1.0f, 1e-3f);
}

// A plain test without the engine fixture: with no spawner and no visitor service the counter must
// still give a text.
TEST(CustomerCounterUtilTest, ReadsZeroOfZeroWithoutSources) {
    EXPECT_EQ(Modules::Customers::CustomerCounterUtil::BuildCounterString(), "0 / 0");
}

}  // namespace
}  // namespace happiness_test
