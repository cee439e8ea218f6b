/*
 * Joins a waking root to the chain that the scene handler keeps, then reports its end for the next
 * one.
 */
#include "framework/scenes/SceneRoot.h"

#include "framework/scenes/SceneHandler.h"

void VXGameplay::SceneRoot::Awake()
{
    if (!SceneHandler::Exist()) {
        return;
    }
    const Ref<SceneHandler> handler = SceneHandler::Instance();
    if (handler->IsUsingOrientation()) {
        GetObject()->SetForward(handler->OrientationForNextRoot());
    }
    // The turn has to come first, since `StartPoint` follows the rotation. With the next position
    // at z 50 and a start point 5 ahead of the root, the root goes to z 45.
    GetObject()->SetPosition(handler->PositionForNextRoot() - StartPoint());
    handler->RegisterRoot(this);
}
