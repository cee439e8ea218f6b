/*
 * Keeps the open screens in a vector whose last element is the top one. Pushing, replacing and
 * popping first change the stack and then call `DoScreenSwap`, which loads the new top screen and
 * unloads those that leave. A leaving screen is therefore off the stack while its outro still
 * plays, and is destroyed by the callback at the end of it. New screens come from `CreateScreen`
 * switched off, and the swap switches them on.
 */
#include "framework/screens/ScreenManager.h"

#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"

namespace VXUserInterface {
namespace {

void DestroyScreen(Ref<Screen> screen)
{
    Debugger::Log("destroy " + screen->GetObject()->GetName(), SharedSystems::GAME_CORE);
    screen->GetObject()->Destroy();
}

} // namespace

Vec2 ScreenManager::GetCanvasRefResolution() const
{
    return Canvas::DESIGN_SIZE;
}

Vec2 ScreenManager::GetCanvasResolution() const
{
    return m_canvas->GetRectTransform()->GetSize();
}

Ref<Screen> ScreenManager::GetCurrentScreen() const
{
    return m_screenStack.empty() ? nullptr : m_screenStack.back();
}

Template<Screen> ScreenManager::GetScreenModel(std::string_view screenDir)
{
    return Template<Screen>(std::string(screenDir));
}

// Goes by object name, with the "(Clone)" mark taken out. Two templates of the same name thus
// count as one, and a screen whose object was renamed is no longer recognised.
bool ScreenManager::IsScreenAlreadyPresent(const Template<Screen>& model) const
{
    return std::ranges::any_of(m_screenStack, [&](Ref<Screen> screen) {
        return screen
            && Strings::Replace(screen->GetObject()->GetName(), "(Clone)", "") == model.GetName();
    });
}

Ref<Screen> ScreenManager::PushScreen(
    const Template<Screen>& model, bool pushBehind, bool disablePreviousScreen)
{
    if (IsScreenAlreadyPresent(model)) {
        return nullptr;
    }
    // Read before the push, after which the current screen would be the new one.
    const Ref<Screen> previous = GetCurrentScreen();
    const Ref<Screen> screen = CreateScreen(model, pushBehind ? previous : nullptr);
    m_screenStack.push_back(screen);
    DoScreenSwap(previous, screen, disablePreviousScreen, {});
    return screen;
}

Ref<Screen> ScreenManager::PushScreen(
    std::string_view screenDir, bool pushBehind, bool disablePreviousScreen)
{
    return PushScreen(GetScreenModel(screenDir), pushBehind, disablePreviousScreen);
}

// The top screen is part of the check too, so replacing it with another of its own kind answers
// none.
Ref<Screen> ScreenManager::ReplaceScreen(const Template<Screen>& model, bool pushBehind)
{
    if (IsScreenAlreadyPresent(model)) {
        return nullptr;
    }
    const Ref<Screen> screen = CreateScreen(model, pushBehind ? GetCurrentScreen() : nullptr);
    // Of three screens the lowest two stay. On an empty stack the count is -1, which takes nothing
    // away, and the call works like a push.
    ReplaceAbove(GetScreenStackCount() - 1, screen);
    return screen;
}

Ref<Screen> ScreenManager::ReplaceScreen(std::string_view screenDir, bool pushBehind)
{
    return ReplaceScreen(GetScreenModel(screenDir), pushBehind);
}

// The screen is made before the stack is touched, so a template that fails to give one leaves the
// stack as it was. With four screens and a level of 1, three leave and the new one becomes the
// second; a level at or above the stack's size removes none.
Ref<Screen> ScreenManager::ReplaceScreenAtStackLevel(const Template<Screen>& model, int stackLevel)
{
    const Ref<Screen> screen = CreateScreen(model);
    ReplaceAbove(stackLevel, screen);
    return screen;
}

Ref<Screen> ScreenManager::ReplaceScreenAtStackLevel(std::string_view screenDir, int stackLevel)
{
    return ReplaceScreenAtStackLevel(GetScreenModel(screenDir), stackLevel);
}

Ref<Screen> ScreenManager::ReplaceAllScreens(const Template<Screen>& model)
{
    return ReplaceScreenAtStackLevel(model, 0);
}

Ref<Screen> ScreenManager::ReplaceAllScreens(std::string_view screenDir)
{
    return ReplaceScreenAtStackLevel(screenDir, 0);
}

// The uncovered screen is loaded again and switched on, even if the push that covered it had
// switched it off. On the last screen there is none to uncover; on an empty stack nothing happens.
Ref<Screen> ScreenManager::PopScreen()
{
    const Ref<Screen> previous = GetCurrentScreen();
    const auto leaving = TakeScreensAbove(GetScreenStackCount() - 1);
    const Ref<Screen> uncovered = GetCurrentScreen();
    DoScreenSwap(previous, uncovered, false, leaving);
    return uncovered;
}

Ref<Screen> ScreenManager::CreateScreen(const Template<Screen>& model, Ref<Screen> behind) const
{
    // Made as a plain object, so that one without a `Screen` can still be destroyed before the
    // error is thrown.
    const Ref<SceneObject> object = Template<>(model).Instantiate(m_canvas->GetObject());
    const Ref<Screen> screen = object->GetComponent<Screen>();
    if (!screen) {
        object->Destroy();
        throw ContentError(model.GetPath() + " has no Screen on its root");
    }
    // Stays off until `DoScreenSwap` has called `PreLoad`, which gives that method its chance to
    // prepare the screen before it shows.
    object->SetActive(false);
    object->AddComponent<ScreenReveal>();
    if (behind) {
        // Takes the place of `behind` among the canvas's children, which puts the new screen
        // directly beneath it.
        object->SetSiblingIndex(behind->GetObject()->GetSiblingIndex());
    }
    return screen;
}

void ScreenManager::ReplaceAbove(int count, Ref<Screen> screen)
{
    const Ref<Screen> previous = GetCurrentScreen();
    const auto leaving = TakeScreensAbove(count);
    m_screenStack.push_back(screen);
    DoScreenSwap(previous, screen, false, leaving);
}

std::vector<Ref<Screen>> ScreenManager::TakeScreensAbove(int count)
{
    std::vector<Ref<Screen>> taken;
    // Without the clamp a negative count would keep the loop popping from an empty stack.
    while (GetScreenStackCount() > std::max(count, 0)) {
        taken.push_back(m_screenStack.back());
        m_screenStack.pop_back();
    }
    return taken;
}

// The new screen is loaded before the old ones unload, so each side can choose its transition by
// the other. Either side may be none: there is no previous screen on the first push and no new one
// after the last pop.
void ScreenManager::DoScreenSwap(Ref<Screen> prevScreen, Ref<Screen> newScreen,
    bool disablePreviousScreen, const std::vector<Ref<Screen>>& leaving)
{
    if (newScreen) {
        newScreen->PreLoad();
        newScreen->GetObject()->SetActive(true);
        newScreen->Load(prevScreen, {});
    }
    if (prevScreen) {
        // Replacing and popping pass false, which keeps the old top screen on so that its outro
        // can play. Screens further down that were switched off skip theirs.
        prevScreen->GetObject()->SetActive(!disablePreviousScreen);
    }
    for (const Ref<Screen>& screen : leaving) {
        if (screen) {
            screen->Unload(newScreen, DestroyScreen);
        }
    }
}

} // namespace VXUserInterface
