#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/physics/Contacts.h"

/// Flips a component between on and off each time something enters its object's trigger.
class ToggleBehaviourByTrigger : public BaseBehaviour, public ITriggerListener {
public:
    Ref<Component> UIElement;

    void OnTriggerEnter(Ref<Collider> other) override;

    COMPONENT(ToggleBehaviourByTrigger, BaseBehaviour, UIElement);
};

/// Wobbles, and keeps the offset from its target that it started with.
class InfoBubble : public BaseBehaviour {
public:
    Vec3 WobbleAxis { 1 };
    float WobbleFrequency = 1;
    /// Degrees in a frame.
    float WobbleAmplitude = 0.25f;
    Ref<SceneObject> TrackTarget;

    void Start() override;
    void Update() override;

private:
    Vec3 startOffsetTarget;

    COMPONENT(InfoBubble, BaseBehaviour, WobbleAxis, WobbleFrequency, WobbleAmplitude, TrackTarget);
};

/// Circles the world's origin, keeping to the ground.
class SimpleMove : public BaseBehaviour {
public:
    /// Degrees a second.
    float AngularSpeed = 1;

    void Update() override;

    COMPONENT(SimpleMove, BaseBehaviour, AngularSpeed);
};

/// Destroys its object some seconds after it has started.
class SparksExecutioner : public BaseBehaviour {
public:
    /// Seconds.
    float Lifetime = 1;

    void Start() override { GetObject()->Destroy(Lifetime); }

    COMPONENT(SparksExecutioner, BaseBehaviour, Lifetime);
};

/// Tumbles about all three of its axes.
class RotateFlareHolder : public BaseBehaviour {
public:
    void Update() override;

    COMPONENT(RotateFlareHolder, BaseBehaviour);
};

/// Jumps back to where it started once it has strayed too far.
class ResetPosition : public BaseBehaviour {
public:
    float distanceToReset = 5;

    void Start() override { startPosition = GetObject()->GetPosition(); }
    void Update() override;

private:
    Vec3 startPosition;

    COMPONENT(ResetPosition, BaseBehaviour, distanceToReset);
};

/// Lifts the decal beside it off its surface by a random hair, so that decals that overlap do not
/// flicker against each other.
class DecalPreProcessor : public BaseBehaviour {
public:
    static constexpr float LEAST_OFFSET = 0.0001f;
    static constexpr float MOST_OFFSET = 0.001f;

    void Awake() override;

    COMPONENT(DecalPreProcessor, BaseBehaviour);
};

/// Sets how far shadows reach whenever it is switched on. The setting outlasts it.
class ShadowDistanceHandler : public BaseBehaviour {
public:
    void OnEnable() override;

private:
    float m_newShadowDistance = 30;

    COMPONENT(ShadowDistanceHandler, BaseBehaviour, m_newShadowDistance);
};

/// Enables the animator beside it as it wakes.
class EnableAnimator : public BaseBehaviour {
public:
    void Awake() override;

    COMPONENT(EnableAnimator, BaseBehaviour);
};
