#pragma once

#include "core/behaviour/BaseBehaviour.h"

class AnimatorHelper;

namespace VXUserInterface {

class ScreenTransitionData;

/// The base of every full screen that `ScreenManager` stacks. With an animator helper and a
/// `ScreenTransitions` beside it, it plays an intro and an outro; without, it comes and goes at
/// once.
class Screen : public BaseBehaviour {
public:
    using ScreenCallback = std::function<void(Ref<Screen>)>;

    Ref<AnimatorHelper> Animator() const { return m_animator; }

    /// Each time the screen is about to become the top one, before it is switched on.
    virtual void PreLoad() { }
    /// Each time it has become the top one. An override calls this too.
    virtual void Load(Ref<Screen> prevScreen, ScreenCallback onLoad);
    /// An outro that cannot play, as on a screen that is switched off, counts as played.
    void Unload(Ref<Screen> nextScreen, ScreenCallback onUnload);

    // Both pop the top screen, unless this one is already leaving.
    virtual void OnBackPressed();
    virtual void OnBlackClicked();

protected:
    Ref<AnimatorHelper> m_animator;

private:
    AssetRef<ScreenTransitionData> GetTransition(Ref<Screen> other) const;
    bool CanPlay(std::string_view animation) const;
    void PlayIntro();
    void IntroDone();
    void OutroDone();
    void FireCallback();
    void Leave() const;

    ScreenCallback m_onIntroDone;
    ScreenCallback m_onOutroDone;
    AssetRef<ScreenTransitionData> m_currentTransitionAnims;
    RoutineHandle m_delayedIntro;
    bool m_isUnloading = false;

    COMPONENT(Screen, BaseBehaviour, m_animator);
    METHODS(OnBackPressed, OnBlackClicked);
};

/// Beside a screen that has just been made: keeps it unseen until its components have started. A
/// screen switched on in the middle of a frame would otherwise be drawn once as its template left
/// it, over the screen that it replaces, before its own start fills and hides its parts.
class ScreenReveal : public Component {
public:
    void Awake() override;
    void Start() override;

private:
    float m_alpha = 1;

    COMPONENT(ScreenReveal, Component);
};

} // namespace VXUserInterface
