#pragma once

#include "core/behaviour/SceneSingleton.h"
#include "engine/scene/Template.h"
#include "framework/screens/Screen.h"

class Canvas;

namespace VXUserInterface {

/// The stack of full screens under one canvas. It makes each from its template, shows the top one,
/// and destroys those that leave once their outro has played. `screenDir` is a template's path, and
/// with `pushBehind` the new screen is drawn behind the one that was on top.
class ScreenManager : public VXCore::SceneSingleton<ScreenManager> {
public:
    void SetRootCanvas(Ref<Canvas> canvas) { m_canvas = canvas; }
    Ref<Canvas> GetCanvas() const { return m_canvas; }
    Vec2 GetCanvasRefResolution() const;
    Vec2 GetCanvasResolution() const;

    /// From the bottom up.
    const std::vector<Ref<Screen>>& GetScreenStack() const { return m_screenStack; }
    int GetScreenStackCount() const { return static_cast<int>(m_screenStack.size()); }
    Ref<Screen> GetCurrentScreen() const;
    static Template<Screen> GetScreenModel(std::string_view screenDir);
    bool IsScreenAlreadyPresent(const Template<Screen>& model) const;

    // These answer none, and change nothing, when the stack already has such a screen.
    Ref<Screen> PushScreen(
        const Template<Screen>& model, bool pushBehind = false, bool disablePreviousScreen = false);
    Ref<Screen> PushScreen(
        std::string_view screenDir, bool pushBehind = false, bool disablePreviousScreen = false);
    Ref<Screen> ReplaceScreen(const Template<Screen>& model, bool pushBehind = false);
    Ref<Screen> ReplaceScreen(std::string_view screenDir, bool pushBehind = false);

    // These never refuse. `stackLevel` screens stay underneath.
    Ref<Screen> ReplaceScreenAtStackLevel(const Template<Screen>& model, int stackLevel);
    Ref<Screen> ReplaceScreenAtStackLevel(std::string_view screenDir, int stackLevel);
    Ref<Screen> ReplaceAllScreens(const Template<Screen>& model);
    Ref<Screen> ReplaceAllScreens(std::string_view screenDir);

    /// Answers the screen that is now on top, if any.
    Ref<Screen> PopScreen();

protected:
    void Init() override { }

private:
    Ref<Screen> CreateScreen(const Template<Screen>& model, Ref<Screen> behind = {}) const;
    void ReplaceAbove(int count, Ref<Screen> screen);
    /// Takes all but the lowest `count` screens off the stack, and answers them from the top down.
    std::vector<Ref<Screen>> TakeScreensAbove(int count);
    static void DoScreenSwap(Ref<Screen> prevScreen, Ref<Screen> newScreen,
        bool disablePreviousScreen, const std::vector<Ref<Screen>>& leaving);

    Ref<Canvas> m_canvas;
    std::vector<Ref<Screen>> m_screenStack;

    COMPONENT(ScreenManager, SceneSingleton<ScreenManager>, m_canvas);
};

} // namespace VXUserInterface
