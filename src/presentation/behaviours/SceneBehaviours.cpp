/*
 * Drives small scene effects, each component working without the others. Steady motion is scaled
 * by the frame time, whereas the bubble adds its wobble once a frame. Start positions and offsets
 * are taken in `Start` and then relied on by `Update`.
 */
#include "presentation/behaviours/SceneBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Decal.h"
#include "engine/render/Graphics.h"

void ToggleBehaviourByTrigger::OnTriggerEnter(Ref<Collider> /*other*/)
{
    if (UIElement) {
        UIElement->SetEnabled(!UIElement->IsEnabled());
    }
}

void InfoBubble::Start()
{
    // Without a target it only wobbles where it stands.
    if (TrackTarget) {
        startOffsetTarget = GetObject()->GetPosition() - TrackTarget->GetPosition();
    }
}

void InfoBubble::Update()
{
    // With the default amplitude the turn swings between -0.25 and 0.25 degrees a frame.
    const float wobble = std::sin(WobbleFrequency * Time::SinceSceneLoad()) * WobbleAmplitude;
    GetObject()->Rotate(WobbleAxis * wobble);
    if (TrackTarget) {
        GetObject()->SetPosition(TrackTarget->GetPosition() + startOffsetTarget);
    }
}

void SimpleMove::Update()
{
    const Ref<SceneObject> object = GetObject();
    object->RotateAround({}, Maths::UP, AngularSpeed * Time::Delta());
    // The ray starts above the object, so ground that has risen a little is still hit; with no hit
    // the height stays.
    const Ray down { object->GetPosition() + Maths::UP, -Maths::UP };
    if (const auto hit = Physics::Raycast(down, Physics::UNLIMITED, LayerMask::Everything())) {
        object->SetPosition(hit->point);
    }
}

void RotateFlareHolder::Update()
{
    // The turns are applied one after another, and rotations do not commute, so their order shapes
    // the tumble.
    for (const Vec3& degreesASecond : { Vec3(0, -60, 0), Vec3(-30, 0, 0), Vec3(0, 0, -12) }) {
        GetObject()->Rotate(degreesASecond * Time::Delta());
    }
}

void ResetPosition::Update()
{
    // Straying by exactly `distanceToReset` already counts.
    if (glm::distance(GetObject()->GetPosition(), startPosition) >= distanceToReset) {
        GetObject()->SetPosition(startPosition);
    }
}

void DecalPreProcessor::Awake()
{
    if (const Ref<Decal> decal = GetComponent<Decal>()) {
        decal->SetSurfaceOffset(Random::Range(LEAST_OFFSET, MOST_OFFSET));
    }
}

void ShadowDistanceHandler::OnEnable()
{
    Graphics::Settings().shadowDistance = m_newShadowDistance;
}

void EnableAnimator::Awake()
{
    if (const Ref animator = GetComponent<Animator>()) {
        animator->SetEnabled(true);
    }
}
