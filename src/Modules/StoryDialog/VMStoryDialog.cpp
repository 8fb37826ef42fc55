/*
 * Runs the dialog as a small state machine driven by Show, Update, Tap and Hide. Show splits the
 * message into code points and reveals the first; Update reveals more as time passes. A tap either
 * finishes the typing or rewards and completes the owning step. The step last passed to Show owns
 * the dialog.
 */
#include "Modules/StoryDialog/VMStoryDialog.h"

#include <cmath>

#include "Modules/StoryDialog/QuestStoryDialogStep.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StoryDialog::VMStoryDialog, "VMStoryDialog");

namespace Modules::StoryDialog {

QuestStoryDialogStep* VMStoryDialog::Quest() const { return _quest.Get(); }

void VMStoryDialog::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("PrefabLeft", PrefabLeft);
    v.Property("PrefabRight", PrefabRight);
    v.Property("NameLeft", NameLeft);
    v.Property("NameRight", NameRight);
    v.Property("ButtonNextLabel", ButtonNextLabel);
    v.Property("Message", Message);
    v.Property("IsTyping", IsTyping);
    v.Property("TypingCps", TypingCps);
    v.Property("Tap", Tap);
}

void VMStoryDialog::Awake() { Tap.AddListener<&VMStoryDialog::OnTap>(this); }

void VMStoryDialog::OnDestroy() { Tap.RemoveListener<&VMStoryDialog::OnTap>(this); }

void VMStoryDialog::Show(QuestStoryDialogStep& step, const StoryDialogData& data) {
    _quest = &step;
    // Points at the caller's data without copying it, so the data must outlive the showing; Hide
    // clears the pointer.
    _data = &data;
    Visible.SetValue(true);
    auto side = [](const engine::Ref<StoryDialogAgent>& agent, Core::MVVM::ObservableData<std::string>& name,
                   Core::MVVM::ObservableData<engine::Ref<engine::GameObject>>& prefab) {
        if (const StoryDialogAgent* a = agent.Get()) {
            std::string text = a->characterName.GetLocalizedString();
            if (!text.empty()) name.SetValue(std::move(text));
            prefab.SetValue(a->prefab);
        } else {
            name.SetValue(std::string());
            prefab.SetValue(engine::Ref<engine::GameObject>());
        }
    };
    side(data.agentLeft, NameLeft, PrefabLeft);
    side(data.agentRight, NameRight, PrefabRight);
    // A reward takes the place of the button text: the amount, a space and the currency's icon.
    if (data.rewardCurrency)
        ButtonNextLabel.SetValue(std::to_string(data.rewardAmount) + " " + data.rewardCurrency->RichTextIcon());
    else
        ButtonNextLabel.SetValue(data.buttonText.GetLocalizedString());

    _text = data.messageText.key.empty() ? std::string() : data.messageText.GetLocalizedString();
    _ends.clear();
    for (size_t i = 0; i < _text.size(); ++i)
        if (i + 1 == _text.size() || (static_cast<unsigned char>(_text[i + 1]) & 0xC0) != 0x80) _ends.push_back(i + 1);
    // Without this reset ShowCharacters(1) would return early if the previous message had stopped
    // at one character.
    _shown = 0;
    _elapsed = 0;
    if (_ends.empty()) {
        Message.SetValue(std::string());
        IsTyping.SetValue(false);
        return;
    }
    // Set before IsTyping, so a listener to the start of typing reads the new rate.
    TypingCps.SetValue(data.messageCps);
    IsTyping.SetValue(true);
    ShowCharacters(1);
}

// Expects a count of at least 1 once something is shown, as the last end is read at count - 1.
// Larger counts are clamped, and an unchanged count leaves Message untouched.
void VMStoryDialog::ShowCharacters(size_t count) {
    if (count > _ends.size()) count = _ends.size();
    if (count == _shown) return;
    _shown = count;
    Message.MutableValue().assign(_text, 0, _ends[count - 1]);
    Message.Touch();
}

void VMStoryDialog::Update() {
    if (!IsTyping.Value()) return;
    _elapsed += engine::Time::deltaTime();
    const double cps = TypingCps.Value();
    // A tiny tolerance keeps the sum of fixed steps from falling just short of a character.
    const double due = _elapsed * cps + 1e-6;
    // The first character shows at time 0, so typing ends one interval after the last appears: 10
    // characters at 30 per second are all shown after 0.3 s and end at about 0.333 s.
    if (due >= static_cast<double>(_ends.size())) {
        ShowCharacters(_ends.size());
        IsTyping.SetValue(false);
        return;
    }
    ShowCharacters(1 + static_cast<size_t>(std::floor(due)));
}

void VMStoryDialog::Hide(QuestStoryDialogStep& step) {
    // A step that has been replaced by a newer Show cannot close its successor's dialog.
    if (_quest.Get() != &step) return;
    IsTyping.SetValue(false);
    Visible.SetValue(false);
    _quest.Reset();
    _data = nullptr;
}

void VMStoryDialog::OnTap() {
    // Held locally because completing the step can lead to Hide, which resets _quest.
    QuestStoryDialogStep* quest = _quest.Get();
    if (!quest) return;
    if (IsTyping.Value()) {
        IsTyping.SetValue(false);
        if (!_ends.empty()) ShowCharacters(_ends.size());
        return;
    }
    quest->ApplyReward();
    quest->Complete();
}

}  // namespace Modules::StoryDialog
