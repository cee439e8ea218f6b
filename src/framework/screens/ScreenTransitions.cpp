/*
 * Finds a transition by the class name of the other screen, and falls back on the generic one.
 */
#include "framework/screens/ScreenTransitions.h"

#include "framework/screens/Screen.h"

namespace VXUserInterface {

AssetRef<ScreenTransitionData> ScreenTransitions::GetTransitionTo(Ref<Screen> screen) const
{
    // There is no other screen on the first push or the last pop.
    if (screen) {
        for (const SpecificTransition& entry : m_specificTransitions) {
            if (entry.screenTypeString == screen->GetType().name) {
                // A matching entry wins even if its transition is empty; the screen then comes or
                // goes without animation.
                return entry.transition;
            }
        }
    }
    return m_genericTransition;
}

} // namespace VXUserInterface
