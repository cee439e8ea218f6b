/*
 * Turns touches into `Input` calls and runs engine frames after each one, so that the game reacts
 * as it would to a player. A position comes from an object's screen rectangle or, without one,
 * from the main camera. The finger remembers its last position, from which a drag starts and at
 * which a release happens. A drag or release therefore belongs after a press.
 */
#include "support/Finger.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

Vec2 Finger::PositionOf(Ref<SceneObject> object)
{
    // Layout changes still pending would otherwise leave the rectangle out of date.
    Canvas::ForceUpdateCanvases();
    if (const Ref<RectTransform> rectangle = object->GetComponent<RectTransform>()) {
        return rectangle->GetScreenRect().Centre();
    }
    return Camera::Main()->WorldToScreenPoint(object->GetPosition());
}

bool Finger::CanReach(Ref<SceneObject> object)
{
    const Vec2 position = PositionOf(object);
    const Ref<Graphic> hit = EventSystem::Raycast(position);
    const Rect screen { {}, Engine::Get().GetScreenSize() };
    // The raycast may hit a child, such as a button's label, which still counts as the object.
    return screen.Contains(position) && hit && hit->GetObject()->IsWithin(object);
}

void Finger::Tap(Vec2 position)
{
    Press(position);
    Release();
}

void Finger::Tap(std::string_view objectPath)
{
    const Ref<SceneObject> object = Scenes::FindObject(objectPath);
    if (!object) {
        throw std::invalid_argument("there is no " + std::string(objectPath) + " to tap");
    }
    Tap(object);
}

void Finger::Press(Vec2 position)
{
    m_position = position;
    Input::Press(position, m_id);
    Step();
}

void Finger::DragTo(Vec2 position, int frames)
{
    for (int left = frames; left > 0; --left) {
        // Dividing by the frames left makes equal steps: from 0 to 100 in four frames, the shares
        // 1/4, 1/3, 1/2 and 1 give 25, 50, 75 and 100. The last share of 1 lands exactly on the
        // target.
        m_position = Maths::Lerp(m_position, position, 1.0f / static_cast<float>(left));
        Input::Move(m_position, m_id);
        Step();
    }
}

void Finger::Release()
{
    Input::Release(m_position, m_id);
    Step();
}

std::vector<std::string> ListOverflowingTexts()
{
    Canvas::ForceUpdateCanvases();
    std::vector<std::string> found;
    for (const Ref<Text> text : Scenes::FindComponents<Text>()) {
        if (text->IsEnabled() && text->IsOverflowing()) {
            found.push_back(text->GetObject()->GetPath() + ": " + text->GetText());
        }
    }
    return found;
}
