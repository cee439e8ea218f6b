#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string_view>

class AnimatorHelper;
class UIAnimator;

namespace VXAnalytics {
class PlayerPopupSchema;
}

namespace VXCore {

/// The base of every pop-up. It owns the life of one from its template to its destruction: its
/// place on a canvas, the count of open pop-ups, the intro and the outro, the closed callback, the
/// back button and an optional analytics record. A subclass that overrides `OnDestroy` calls this
/// class's too.
class PopUpBase : public BaseBehaviour {
public:
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_OUTRO = "Outro";

    ~PopUpBase() override;

    /// Opens a pop-up above all else on the gameplay canvas, or on the core canvas, which outlasts
    /// scenes. None when the canvas or the template is missing, or the root carries no `M`.
    template <class M = PopUpBase, class T>
    static Ref<M> ShowPopup(
        const Template<T>& popUp, Callback closedCallback = {}, bool useCoreCanvas = false)
    {
        return ShowPopup<M>(popUp.GetPath(), std::move(closedCallback), useCoreCanvas);
    }

    template <class M = PopUpBase>
    static Ref<M> ShowPopup(
        const std::string& resourcePath, Callback closedCallback = {}, bool useCoreCanvas = false)
    {
        const Ref<SceneObject> instance = PlaceOnCanvas(resourcePath, useCoreCanvas);
        const Ref<M> popUp = instance ? instance->GetComponent<M>() : nullptr;
        if (popUp) {
            InitialisePopup(popUp, std::move(closedCallback));
        }
        return popUp;
    }

    /// A pop-up counts as open until it is destroyed, so also during its outro.
    static bool IsTherePopupActive() { return s_popupsActive > 0; }
    static int NumPopupsActive() { return s_popupsActive; }

    /// Plays the outro, then calls the closed callback and destroys the pop-up. A second call does
    /// nothing.
    void Close(bool playAudio = true);
    bool IsClosing() const { return m_isClosing; }
    /// For a close button.
    void OnClosedPopUpPressed();
    void DisableAllButtons();
    /// Calls back at once when the state cannot be played. Nothing interrupts the outro.
    void PlayAnimation(std::string_view animation, Callback callback = {});

    /// Opens the pop-up's analytics record, which closing sends.
    void CreateSchema();
    /// Null unless a record is open.
    std::shared_ptr<VXAnalytics::PlayerPopupSchema> GetSchema() const;

    void OnDestroy() override;
    virtual void FinishedIntroAnimation() { }
    virtual bool AllowHardBackButtonPress() const { return true; }

protected:
    Callback m_closedcallback;
    Ref<UIAnimator> m_uiAnimator;
    Ref<AnimatorHelper> m_animatorHelper;

private:
    static Ref<SceneObject> PlaceOnCanvas(const std::string& path, bool useCoreCanvas);
    static void InitialisePopup(Ref<PopUpBase> popUp, Callback closedCallback);
    void InitialiseBase(Callback closedCallback);
    bool TryToPlay(std::string_view animation, const Callback& callback);
    void HandleBackPressed();
    void FinishClosing();
    void Uncount();

    static inline int s_popupsActive = 0;

    int m_analyticSchemaKey = -1;
    bool m_isCounted = false;
    bool m_isClosing = false;

    COMPONENT(PopUpBase, BaseBehaviour);
    METHODS(Close, OnClosedPopUpPressed, DisableAllButtons);
};

} // namespace VXCore
