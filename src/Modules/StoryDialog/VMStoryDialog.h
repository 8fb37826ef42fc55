#pragma once
// The one story dialog of the game: two speakers, a message typed out code point by code point on
// scaled time and one button (Tap). Tapping while typing shows the rest at once; tapping after
// pays the step's reward and completes it, and the step's close hides the dialog.
//
// Choices:
//  - Typing follows the time since Show, not one character per frame: a slow frame shows every
//    character due by then, so the length of the typing does not depend on the frame rate.
//  - An empty message clears Message and IsTyping. A newer Show or a Hide ends the old typing.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/StoryDialog/StoryDialogData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::StoryDialog {

class QuestStoryDialogStep;

class VMStoryDialog : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<engine::Ref<engine::GameObject>> PrefabLeft;
    Core::MVVM::ObservableData<engine::Ref<engine::GameObject>> PrefabRight;
    Core::MVVM::ObservableData<std::string> NameLeft{std::string()};
    Core::MVVM::ObservableData<std::string> NameRight{std::string()};
    Core::MVVM::ObservableData<std::string> ButtonNextLabel{std::string()};
    Core::MVVM::ObservableData<std::string> Message{std::string()};
    Core::MVVM::ObservableData<bool> IsTyping{false};
    Core::MVVM::ObservableData<float> TypingCps{0.0f};
    Core::MVVM::ObservableCommand<> Tap;

    const StoryDialogData* Data() const { return _data; }
    QuestStoryDialogStep* Quest() const;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show(QuestStoryDialogStep& step, const StoryDialogData& data);
    // Nothing unless `step` owns the dialog.
    void Hide(QuestStoryDialogStep& step);
    void OnTap();

private:
    void ShowCharacters(size_t count);

    engine::Ref<QuestStoryDialogStep> _quest;
    const StoryDialogData* _data = nullptr;
    std::string _text;
    // Byte offset of the end of each code point of _text.
    std::vector<size_t> _ends;
    size_t _shown = 0;
    double _elapsed = 0;
};

}  // namespace Modules::StoryDialog
