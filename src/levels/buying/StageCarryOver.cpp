/*
 * Parents the given objects to a temporary holder under the game manager, whose Awake subscribes
 * to the start of the next minigame. That event moves them into the current minigame's scene,
 * once, and ends the holder.
 */
#include "levels/buying/StageCarryOver.h"

#include "core/logging/Debugger.h"
#include "engine/scene/Scenes.h"
#include "levels/flow/GameManager.h"
#include "levels/flow/Minigame.h"
#include "world/events/GameplayEvents.h"

void StageCarryOver::Carry(std::initializer_list<Ref<SceneObject>> objects)
{
    const Ref<SceneObject> holder =
        SceneObject::Create("CarriedOver", GameManager::Instance()->GetObject());
    holder->AddComponent<StageCarryOver>();
    for (const Ref<SceneObject>& object : objects) {
        object->SetParent(holder);
    }
}

void StageCarryOver::Awake()
{
    GameplayEvents::MinigameStart.Subscribe(this, &StageCarryOver::HandOver);
}

void StageCarryOver::HandOver()
{
    GameplayEvents::MinigameStart.Unsubscribe(this, &StageCarryOver::HandOver);
    const Ref<Scene> scene = Minigame::Current()->GetObject()->GetScene();
    Debugger::Log("Moving Object to new scene " + scene->GetName());
    for (const Ref<SceneObject>& object : GetObject()->GetChildren()) {
        object->MoveToScene(scene);
    }
    // Comes last, when the objects have been moved out, so that they do not go with the holder.
    GetObject()->Destroy();
}
