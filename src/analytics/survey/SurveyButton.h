#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXGameCore::Survey {

/// A "give feedback" button that is there only when the survey may be shown, as it stood when the
/// button started.
class SurveyButton : public BaseBehaviour {
public:
    void Start() override;
    void ButtonGiveFeedbackPressed();

    COMPONENT(SurveyButton, BaseBehaviour);
    METHODS(ButtonGiveFeedbackPressed);
};

} // namespace VXGameCore::Survey
