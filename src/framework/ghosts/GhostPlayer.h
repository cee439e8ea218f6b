#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/ghosts/GhostData.h"

#include <memory>
#include <span>

namespace VXGameplay {

/// The controller of an object that replays a recording.
class IGhostPlayer {
public:
    using Metadata = std::span<const GhostData::Metadata>;

    virtual ~IGhostPlayer() = default;

    /// `metadata` is that of the last frame that was newly reached in this step, if any.
    virtual void SetRecordData(Vec3 position, Quat rotation, Metadata metadata) = 0;
    virtual void TriggerEvent(int recordedEvent, Metadata metadata) = 0;
    virtual void Finish() = 0;
    /// The replay stands while this is false.
    virtual bool IsMoving() const = 0;
    /// A factor on the replay's speed.
    virtual float RubberBandingValue() const = 0;
};

/// Replays a recording by handing its poses and events to a controller.
class GhostPlayer : public BaseBehaviour {
public:
    /// Takes every player back to the start of its recording.
    static inline Event<> GhostReset;
    static void SendGhostResetEvent() { GhostReset.Send(); }

    void Awake() override { GhostReset.Subscribe(this, &GhostPlayer::Restart); }
    void Start() override { Restart(); }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override { GhostReset.Unsubscribe(this, &GhostPlayer::Restart); }

    void RegisterAIController(Ref<IGhostPlayer> ai) { m_aiController = ai; }
    void StartPlayback(std::shared_ptr<const GhostData> ghostData)
    {
        m_ghostData = std::move(ghostData);
    }
    /// Events that were triggered are not triggered again.
    void Rewind(float timeToRewind) { m_time = std::max(m_time - timeToRewind, 0.0f); }
    void SetSpeedModifier(float a) { m_topSpeedModifier = a; }
    float LerpTime() const { return m_lerpTime; }
    void SetLerpTime(float seconds) { m_lerpTime = seconds; }

private:
    void Restart();
    void Advance();
    IGhostPlayer::Metadata TriggerEventsUpTo(const GhostData& ghost, int frame);

    /// For this long the ghost eases over from where the object stood.
    float m_lerpTime = 3;
    bool m_useFixedStep = true;

    Ref<IGhostPlayer> m_aiController;
    std::shared_ptr<const GhostData> m_ghostData;
    Vec3 m_initialPos;
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    bool m_doRubberBanding = false;

    COMPONENT(GhostPlayer, BaseBehaviour, m_lerpTime, m_useFixedStep);
};

} // namespace VXGameplay
