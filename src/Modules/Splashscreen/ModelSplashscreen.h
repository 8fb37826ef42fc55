#pragma once
// The splash screen's view model: Visible, Message and Progress (the bar's fill, 0..1) for the
// splash view's bindings. Created on first use from SplashscreenDefinition; it survives scene
// loads, since it covers them.
//
// Show(label) sets the message; when the splash was hidden it also shows it and restarts the
// fill: Progress runs from 0 to 1 over 5 s of real time along QuadOut, whether or not the load
// behind it has finished. Hide() only hides; the fill goes on.
//
// Choice: a new fill clears the previous fill's queue (one still running after Hide), so two
// fills never write Progress in the same frame; destroying the model clears its fill too.
#include <memory>
#include <string>

#include "Core/EZTween/EZQueue.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"

namespace Modules::Splashscreen {

class ModelSplashscreen : public Core::MVVM::AViewModel {
public:
    static constexpr float kFillSeconds = 5.0f;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<std::string> Message;
    Core::MVVM::ObservableData<float> Progress{0.0f};

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        Core::MVVM::AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("Message", Message);
        v.Property("Progress", Progress);
    }

    void Awake() override;
    void OnDestroy() override;

    void Show(const std::string& label);
    void Hide();

private:
    std::shared_ptr<Core::EZTween::EZQueue> _fill;
};

}  // namespace Modules::Splashscreen
