/*
 * Checks a container that holds at most one service of a type, and the locator that keeps one such
 * container and one set for each type. Attach replaces the holder, Detach clears it only if the
 * given service is still the holder, and Resolve returns a reference or throws an error naming the
 * type. Listeners on the container's observable value record each change by name. Tests that go
 * through the locator must leave its containers empty, since these outlive the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

using Core::DependencyManagement::SingleContainer;
using Core::DependencyManagement::ZelLocator;

namespace {

struct ServiceCounter : engine::Behaviour {};
struct ServiceLonely : engine::Behaviour {};
struct IServiceShape {
    virtual ~IServiceShape() = default;
};
// Carries both an engine component and a plain interface, so the same object can be registered
// under the interface type.
struct ServiceSquare : engine::Behaviour, IServiceShape {};

class SingleContainerTest : public EngineTest {
protected:
    SingleContainer<ServiceCounter> container;  // a local one: the locator's lives for the run
    std::vector<std::string> heard;

    // The listener is called at once with the current service, so heard begins with a name, or
    // with "none" while the container is empty.
    void Record() {
        using L = Core::MVVM::ObservableData<engine::Ref<ServiceCounter>>::ValueListener;
        container.Observable().AddListener(L::Fn([this](const engine::Ref<ServiceCounter>& s) {
            heard.push_back(s ? s->name() : std::string("none"));
        }));
    }
    ServiceCounter& Make(const std::string& name) { return Create(name).AddComponent<ServiceCounter>(); }
};

TEST_F(SingleContainerTest, LastAttachedWinsAndAReplacedServiceDoesNotRemoveItsSuccessor) {
    auto& a = Make("A");
    auto& b = Make("B");
    container.Attach(&a);
    Record();
    container.Attach(&b);
    // A is no longer the holder, so this late call must leave B in place. With the repeated Attach
    // ignored as well, heard ends at "A", "B".
    container.Detach(&a);
    container.Attach(&b);  // the same instance again changes nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(container.Resolve().Get(), &b);
}

TEST_F(SingleContainerTest, DetachingTheRegisteredServiceNotifiesNoneAndResolvingThenFails) {
    auto& a = Make("A");
    container.Attach(&a);
    Record();
    container.Detach(&a);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "none"}));
    // Passing true asks for an empty reference where the same call with false throws.
    EXPECT_FALSE(container.Resolve(true));
    try {
        container.Resolve(false);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service ServiceCounter not registered");
    }
}

TEST_F(SingleContainerTest, ListenerAddedWhileEmptyHearsNoneAtOnce) {
    Record();
    EXPECT_EQ(heard, (std::vector<std::string>{"none"}));
}

TEST_F(SingleContainerTest, DestroyedServiceThatNeverDetachedIsStillResolvedAsADeadReference) {
    auto& a = Make("A");
    container.Attach(&a);
    engine().DestroyImmediate(&a.gameObject());
    Step();
    engine::Ref<ServiceCounter> resolved;
    // The container still holds the reference, so Resolve does not treat it as unregistered. The
    // error comes only when the reference is used to reach the component.
    EXPECT_NO_THROW(resolved = container.Resolve());
    EXPECT_TRUE(resolved.WasDestroyed());
    EXPECT_THROW(resolved->name(), engine::MissingReferenceError);
}

TEST_F(SingleContainerTest, LocatorKeepsOnePairPerTypeForTheRun) {
    EXPECT_EQ(&ZelLocator::Single<ServiceLonely>(), &ZelLocator::Single<ServiceLonely>());
    EXPECT_EQ(&ZelLocator::Set<ServiceLonely>(), &ZelLocator::Set<ServiceLonely>());
    // The two containers have different types, so their addresses can be compared only as void
    // pointers.
    EXPECT_NE(static_cast<void*>(&ZelLocator::Single<ServiceLonely>()),
              static_cast<void*>(&ZelLocator::Single<ServiceCounter>()));
    EXPECT_THROW(ZelLocator::Resolve<ServiceLonely>(), std::runtime_error);
    EXPECT_FALSE(ZelLocator::Resolve<ServiceLonely>(true));

    auto& lonely = Create("L").AddComponent<ServiceLonely>();
    ZelLocator::Single<ServiceLonely>().Attach(&lonely);
    EXPECT_EQ(ZelLocator::Resolve<ServiceLonely>().Get(), &lonely);
    // The locator's container lives on after the test. Left attached, the service would stay there
    // as a dead reference and break the checks above on a repeated run.
    ZelLocator::Single<ServiceLonely>().Detach(&lonely);
}

TEST_F(SingleContainerTest, InterfacesAreServicesToo) {
    auto& square = Create("S").AddComponent<ServiceSquare>();
    SingleContainer<IServiceShape> shapes;
    shapes.Attach(&square);
    // The interface is the second base, so its address may differ from that of the component; the
    // cast gives the address the container should return.
    EXPECT_EQ(shapes.Resolve().Get(), static_cast<IServiceShape*>(&square));
    try {
        // A fresh temporary container, so the service attached to shapes has no bearing on this
        // error.
        SingleContainer<IServiceShape>().Resolve();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Service IServiceShape not registered");
    }
}

}  // namespace
