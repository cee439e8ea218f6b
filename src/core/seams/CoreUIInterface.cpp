/*
 * Stores the gameplay canvas before announcing it, so a listener that asks for it gets the new
 * one.
 */
#include "core/seams/CoreUIInterface.h"

#include "core/events/CoreEvents.h"

namespace VXCore {

void CoreUIInterface::SetGameplayCanvas(Ref<Canvas> canvas)
{
    m_gameplayCanvas = canvas;
    CoreEvents::SendOnGameplayCanvasSetEvent();
}

} // namespace VXCore
