/*
 * Holds the references of one result row and no logic; the row's presenter writes the texts, the
 * bar and the pictures through the public members.
 */
#pragma once
// A result row's texts, bar and pictures.
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiOrderResultView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Text> _titleOutput;
    engine::Ref<engine::Text> _currentRatingOutput;
    engine::Ref<engine::Text> _minRatingOutput;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Image> _checkIcon;
    engine::Ref<engine::Image> _productIcon;
    // _check and _uncheck are the two alternative pictures for _checkIcon, so one image serves
    // both outcomes and no second object has to be toggled.
    engine::Ref<engine::Sprite> _check;
    engine::Ref<engine::Sprite> _uncheck;

    // The base fields come first, then each reference under its member name; a reference added
    // without a line here stays unknown to the visitor.
    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_titleOutput", _titleOutput);
        v.Field("_currentRatingOutput", _currentRatingOutput);
        v.Field("_minRatingOutput", _minRatingOutput);
        v.Field("_progressBar", _progressBar);
        v.Field("_checkIcon", _checkIcon);
        v.Field("_productIcon", _productIcon);
        v.Field("_check", _check);
        v.Field("_uncheck", _uncheck);
    }
};

}  // namespace Modules::RestaurantCritic
