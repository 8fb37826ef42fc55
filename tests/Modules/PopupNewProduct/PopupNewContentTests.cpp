/*
 * Drives the new-content popup the way a scene does: the test emits a view model's command, an
 * invoker component under that view model picks it up, and the shared definition shows its popup
 * with the invoker's own icon and label. The fixture owns the definition and both sprites and uses
 * a bare prefab that carries just the popup's view model. The tests then read Visible, Icon and
 * Label from the definition's instance and use listeners to check reuse and the order of the
 * changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/PopupNewProduct/BindPopupNewContentInvoker.h"
#include "Modules/PopupNewProduct/PopupNewContentDefinition.h"
#include "Modules/PopupNewProduct/VMPopupNewContent.h"
#include "engine/Listener.h"
#include "engine/Rendering/Sprite.h"
#include "support/EngineFixture.h"

using namespace Modules::PopupNewProduct;

namespace {

class Announcer : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<> Announce;
    // The name given here is the one the invoker's property string looks up, so the two must stay
    // equal.
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Announce", Announce);
    }
};

class PopupNewContentTest : public EngineTest {
protected:
    PopupNewContentTest() {
        auto& prefab = Create("PopupTemplate");
        definition->prefab = &prefab.AddComponent<VMPopupNewContent>();
    }
    // The resets put the definition first. Left to themselves, the members would go in reverse
    // order of declaration, with both sprites before the definition.
    ~PopupNewContentTest() override {
        definition.reset();
        fries.reset();
        burger.reset();
    }

    // An invoker under a view model whose command opens the popup.
    Announcer& Invoker(const PopupNewContentInfo& info) {
        auto& go = Create("Invoker");
        auto& announcer = go.AddComponent<Announcer>();
        auto& child = Create("Button");
        // The child stays inactive until it has its parent and the three fields, so the binding
        // finds all of them in place when it is activated.
        child.SetActive(false);
        child.transform().SetParent(&go.transform());
        auto& bind = child.AddComponent<BindPopupNewContentInvoker>();
        bind.property = "Announce";
        bind.popupContent = info;
        bind.popupDefinition = definition.get();
        child.SetActive(true);
        return announcer;
    }

    std::unique_ptr<PopupNewContentDefinition> definition = std::make_unique<PopupNewContentDefinition>();
    std::unique_ptr<engine::Sprite> burger = std::make_unique<engine::Sprite>();
    std::unique_ptr<engine::Sprite> fries = std::make_unique<engine::Sprite>();
};

TEST_F(PopupNewContentTest, FirstShowCreatesThePopupOnceAndLaterShowsReuseIt) {
    Announcer& first = Invoker({burger.get(), "New: burger"});
    Announcer& second = Invoker({fries.get(), "New: fries"});

    first.Announce.Emit();
    VMPopupNewContent& popup = definition->Instance();
    EXPECT_NE(&popup, definition->prefab.Get());
    EXPECT_TRUE(popup.Visible.Value());
    EXPECT_EQ(popup.Icon.Value().Get(), burger.get());
    EXPECT_EQ(popup.Label.Value(), "New: burger");

    // Visible is set first: its listeners still see the previous content.
    int visibleCalls = 0;
    popup.Visible.AddListener(engine::Listener<void(const bool&)>::Fn([&](const bool&) { ++visibleCalls; }));
    // Drops any call made while the listener was being added, so the count covers the second show
    // alone.
    visibleCalls = 0;
    second.Announce.Emit();
    EXPECT_EQ(&definition->Instance(), &popup) << "one popup for the run";
    EXPECT_EQ(visibleCalls, 0) << "already open: Visible stays true and notifies nobody";
    EXPECT_EQ(popup.Label.Value(), "New: fries");
    EXPECT_EQ(popup.Icon.Value().Get(), fries.get());
}

TEST_F(PopupNewContentTest, CloseButtonHidesAndKeepsTheContentUntilTheNextShow) {
    Announcer& invoker = Invoker({burger.get(), "New: burger"});
    invoker.Announce.Emit();
    VMPopupNewContent& popup = definition->Instance();

    // Holds the label as it stood at the moment Visible turned true. The single entry "New:
    // burger", next to a final label of "New: fries", proves that Visible changes before the
    // content does.
    std::vector<std::string> seenOnShow;
    popup.Visible.AddListener(engine::Listener<void(const bool&)>::Fn([&](const bool& v) {
        if (v) seenOnShow.push_back(popup.Label.Value());
    }));
    seenOnShow.clear();

    popup.BtnClose.Emit();
    EXPECT_FALSE(popup.Visible.Value());
    EXPECT_EQ(popup.Label.Value(), "New: burger");

    definition->Show({fries.get(), "New: fries"});
    EXPECT_TRUE(popup.Visible.Value());
    EXPECT_EQ(popup.Label.Value(), "New: fries");
    EXPECT_EQ(seenOnShow, (std::vector<std::string>{"New: burger"}));

    definition->Hide();
    EXPECT_FALSE(popup.Visible.Value());
}

}  // namespace
