#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/scene/Engine.h"

/// Knows the virtual cameras and the brains, and updates them once a frame.
class CameraRig : public EngineSystem {
public:
    void Add(Ref<VirtualCamera> camera);
    void Add(Ref<CameraBrain> brain);

    Ref<CameraBrain> GetActiveBrain() const;
    /// Brings every enabled camera up to its targets, and answers the one that outranks the rest.
    Ref<VirtualCamera> TrackAll(float seconds);

    void OnPhase(FramePhase phase) override;

private:
    // In the order in which they were last enabled; some no longer are.
    std::vector<Ref<VirtualCamera>> m_cameras;
    std::vector<Ref<CameraBrain>> m_brains;
};
