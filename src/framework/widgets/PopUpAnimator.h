#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/animation/Ease.h"
#include "engine/scene/ActionList.h"

class CanvasGroup;

namespace VXGameCore {

/// Fades and scales a pop-up in and out, with no animator. It starts hidden. A request made while
/// it is animating plays nothing, but its callback replaces the earlier one of its kind.
class PopUpAnimator : public BaseBehaviour {
public:
    static constexpr float ANIM_TIME_INTRO = 0.25f;
    static constexpr float ANIM_TIME_OUTRO = 0.2f;

    void Start() override;
    void PlayIntro(Callback onIntroCompleteCallback = {});
    void PlayOutro(Callback onOutroCompleteCallback = {});

private:
    Routine Intro();
    Routine Outro();
    void FadeObjectToValue(float value, float time);
    void ScaleObjectToValue(Vec3 value, float time, Ease ease);
    void Complete(Callback callback, const ActionList& event);

    Ref<SceneObject> m_scaleObject;
    Ref<CanvasGroup> m_fadeObject;
    bool m_introOnStart = false;
    ActionList m_introCompleteEvent;
    ActionList m_outroCompleteEvent;

    Callback m_introCompleteCallback;
    Callback m_outroCompleteCallback;
    RoutineHandle m_animating;

    COMPONENT(PopUpAnimator, BaseBehaviour, m_scaleObject, m_fadeObject, m_introOnStart,
        m_introCompleteEvent, m_outroCompleteEvent);
};

} // namespace VXGameCore
