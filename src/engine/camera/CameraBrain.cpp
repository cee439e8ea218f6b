/*
 * Gives the Camera on the same object the view of the virtual camera chosen by CameraRig. The rig
 * calls Direct with the winner; a change of winner starts a blend, and Show then works out the
 * view, moves the object and tells the listeners. The blend's state lasts between frames, so a
 * change in mid-blend starts from the view last shown.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/base/Log.h"
#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"

Ref<CameraBrain> CameraBrain::GetActive()
{
    return Engine::System<CameraRig>().GetActiveBrain();
}

float CameraBrain::GetBlendTime(Ref<VirtualCamera> from, Ref<VirtualCamera> to) const
{
    return FindBlend(from, to).time;
}

void CameraBrain::ManualUpdate()
{
    // Zero seconds take up a new winner without moving a running blend or any damping forward.
    Direct(Engine::System<CameraRig>().TrackAll(0), 0);
}

void CameraBrain::OnEnable()
{
    Engine::System<CameraRig>().Add(Ref(this));
}

void CameraBrain::CheckContent() const
{
    if (!GetComponent<Camera>()) {
        throw ContentError("a CameraBrain needs a Camera beside it");
    }
}

const CameraBlend& CameraBrain::FindBlend(Ref<VirtualCamera> from, Ref<VirtualCamera> to) const
{
    using Names = std::pair<std::string_view, std::string_view>;
    const auto nameOf = [](Ref<VirtualCamera> camera) {
        return camera ? std::string_view(camera->GetObject()->GetName()) : std::string_view();
    };
    // A missing camera has an empty name, so it matches rows left open on that side. Within a pass
    // the earliest row wins.
    for (const Names& wanted :
        { Names(nameOf(from), nameOf(to)), Names("", nameOf(to)), Names(nameOf(from), "") }) {
        for (const CameraBlend& blend : m_blends) {
            if (Names(blend.from, blend.to) == wanted) {
                return blend;
            }
        }
    }
    return m_defaultBlend;
}

void CameraBrain::Direct(Ref<VirtualCamera> wanted, float seconds)
{
    const Ref<VirtualCamera> former = m_live;
    if (wanted != former) {
        BeginBlend(wanted);
    }
    // With no camera to show, the Camera keeps its last view and no event is sent.
    if (!m_live) {
        return;
    }
    m_elapsed += seconds;
    Show();
    if (wanted != former) {
        // Sent after Show, so listeners find the Camera already placed.
        Log::Guard("CameraActivated", [&] { CameraActivated.Send(wanted, former); });
    }
}

void CameraBrain::BeginBlend(Ref<VirtualCamera> incoming)
{
    const CameraBlend& blend = FindBlend(m_live, incoming);
    // IsBlending still speaks of the former blend here, so this must come before the new duration
    // and elapsed time are set.
    m_outgoing = IsBlending() ? nullptr : m_live;
    m_outgoingView = m_shownView;
    // A duration of 0 makes IsBlending false at once, which is a cut.
    m_duration = m_live && incoming ? blend.time : 0;
    m_elapsed = 0;
    m_ease = blend.ease;
    m_live = incoming;
}

void CameraBrain::Show()
{
    m_shownView = m_live->GetView();
    if (IsBlending()) {
        // The outgoing camera is read afresh, so the blend follows its movement; once it is gone,
        // its last view stands in.
        if (m_outgoing) {
            m_outgoingView = m_outgoing->GetView();
        }
        const CameraView& from = m_outgoingView;
        const float amount = Eased(m_ease, m_elapsed / m_duration);
        // By angles, not along the shortest arc, which would tip the horizon on the way.
        const Vec3 fromAngles = Maths::ToEuler(from.rotation);
        Vec3 angles = Maths::ToEuler(m_shownView.rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Halfway from 350 to 10 degrees this gives 360, not 180.
            angles[axis] =
                fromAngles[axis] + Maths::DeltaAngle(fromAngles[axis], angles[axis]) * amount;
        }
        m_shownView = {
            Maths::LerpUnclamped(from.position, m_shownView.position, amount),
            Maths::Euler(angles),
            Maths::LerpUnclamped(from.fieldOfView, m_shownView.fieldOfView, amount),
        };
    }
    GetObject()->SetPosition(m_shownView.position);
    GetObject()->SetRotation(m_shownView.rotation);
    GetComponent<Camera>()->SetFieldOfView(m_shownView.fieldOfView);
    Log::Guard("ViewShown", [&] { ViewShown.Send(); });
}
