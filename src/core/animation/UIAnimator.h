#pragma once

#include "core/animation/AnimatorDriver.h"

#include <optional>

struct UIAnimState : NamedAnimState {
    /// The clip's positions are offsets from where the object stood when the play began.
    bool isPositionRelative = false;
    /// The object starts where it stood, and joins the clip's positions by the clip's end.
    bool overrideFirstPosition = false;

    DERIVED_FIELDS(NamedAnimState, isPositionRelative, overrideFirstPosition);
};

/// Plays the named states of an interface element's animator, one at a time, calls back when the
/// played state has been through once, and keeps the element's position consistent with where it
/// stood.
class UIAnimator : public AnimatorDriver, public AnimStateList<UIAnimState> {
public:
    /// `startTime` and `crossFade` are fractions of the state's length; a cross-fade starts from 0.
    /// `onFinished` is dropped uncalled when the play is refused, or when another follows.
    void PlayAnimation(std::string_view animationName, Callback onFinished = {},
        float startTime = 0, bool checkIsPlayingFirst = false, float crossFade = 0, int layer = 0);
    /// Calls back early, as a clip event may.
    void AnimationFinished();
    void SetupNewActiveAnimState(UIAnimState state);
    /// Empty until a listed state has been entered.
    std::string GetCurrentAnim() const;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void CheckContent() const override;

private:
    void Resume(Animator& animator) override;
    void TakePositionFlags(const UIAnimState& state);

    /// Poses the object before it is first drawn.
    bool m_useFirstFrameHack = false;

    std::optional<UIAnimState> m_activeUIAnimState;
    /// Asked for, and not yet entered.
    std::optional<UIAnimState> m_incomingUIAnimState;
    Callback m_animFinishedCallback;
    bool m_animStarted = false;
    bool m_activeAnimHasFinished = true;
    float m_currentClipTime = 0;
    int m_layer = 0;

    Vec3 m_startPosition;
    bool m_isRelativePosition = false;
    bool m_isOverrideFirstPosition = false;
    /// Where `LateUpdate` last left the object.
    std::optional<Vec3> m_correctedPosition;

    COMPONENT(UIAnimator, AnimatorDriver, m_animStates, m_useFirstFrameHack);
    METHODS(AnimationFinished);
};
