#pragma once

#include "engine/animation/Ease.h"
#include "engine/camera/VirtualCamera.h"

#include <string>
#include <vector>

/// How the view goes from one virtual camera to another, which are named by their objects.
struct CameraBlend {
    /// Empty for any camera.
    std::string from;
    std::string to;
    /// In seconds of game time; 0 cuts.
    float time = 1;
    Ease ease = Ease::IN_OUT_SINE;

    FIELDS(from, to, time, ease);
};

/// Beside a real `Camera`: gives it the view of the virtual camera that outranks the others, after
/// `LateUpdate`, and blends when that changes. It cuts to the first, and from one that is gone.
class CameraBrain : public Component {
public:
    /// The brain that was enabled last and still is.
    static Ref<CameraBrain> GetActive();

    /// The incoming camera, then the outgoing one, which may be none.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> CameraActivated;
    /// Sent whenever the camera has been given its view, before layout and drawing: for what is
    /// placed by what the camera sees, which `LateUpdate` is too early for.
    Event<> ViewShown;

    /// During a blend, the incoming one.
    Ref<VirtualCamera> GetLiveCamera() const { return m_live; }
    bool IsBlending() const { return m_elapsed < m_duration; }
    /// By the row that names both cameras, or else the incoming one, or else the outgoing one, or
    /// else by the default.
    float GetBlendTime(Ref<VirtualCamera> from, Ref<VirtualCamera> to) const;

    /// Takes up changed priorities now, without waiting for the frame's own update.
    void ManualUpdate();

    void OnEnable() override;
    void CheckContent() const override;

private:
    friend class CameraRig;

    const CameraBlend& FindBlend(Ref<VirtualCamera> from, Ref<VirtualCamera> to) const;
    void Direct(Ref<VirtualCamera> wanted, float seconds);
    void BeginBlend(Ref<VirtualCamera> incoming);
    void Show();

    CameraBlend m_defaultBlend;
    std::vector<CameraBlend> m_blends;

    Ref<VirtualCamera> m_live;
    /// None when the blend leaves a view that stands still, as after an interrupted blend.
    Ref<VirtualCamera> m_outgoing;
    CameraView m_outgoingView;
    CameraView m_shownView;
    float m_elapsed = 0;
    float m_duration = 0;
    Ease m_ease = Ease::LINEAR;

    COMPONENT(CameraBrain, Component, m_defaultBlend, m_blends);
};
