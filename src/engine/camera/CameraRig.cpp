/*
 * Keeps the virtual cameras and brains in order of enabling. In its phase of the frame it tracks
 * the enabled cameras, picks the one that outranks the rest and hands it to the enabled brains.
 */
#include "engine/camera/CameraRig.h"

#include "engine/render/Camera.h"

namespace {

template <class T>
void PutLast(std::vector<Ref<T>>& list, Ref<T> item)
{
    // Adding A to [A, B] gives [B, A]; destroyed entries are dropped on the way.
    std::erase_if(list, [item](const Ref<T>& listed) { return !listed || listed == item; });
    list.push_back(item);
}

} // namespace

void CameraRig::Add(Ref<VirtualCamera> camera)
{
    PutLast(m_cameras, camera);
}

void CameraRig::Add(Ref<CameraBrain> brain)
{
    PutLast(m_brains, brain);
}

Ref<CameraBrain> CameraRig::GetActiveBrain() const
{
    // Searched from the back, where the last enabled stands.
    const auto found = std::find_if(m_brains.rbegin(), m_brains.rend(),
        [](const Ref<CameraBrain>& brain) { return brain && brain->IsActiveAndEnabled(); });
    return found != m_brains.rend() ? *found : nullptr;
}

Ref<VirtualCamera> CameraRig::TrackAll(float seconds)
{
    const Ref<CameraBrain> brain = GetActiveBrain();
    const Ref<Camera> shown = brain ? brain->GetComponent<Camera>() : nullptr;
    // An aspect of 0 switches off the cameras' limits that depend on the screen's shape.
    const float aspect = shown ? shown->GetAspect() : 0;
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : m_cameras) {
        if (camera && camera->IsActiveAndEnabled()) {
            // Losers are tracked too, so an outgoing camera keeps moving during a blend.
            camera->Track(seconds, aspect);
            if (!best || camera->Outranks(*best)) {
                best = camera;
            }
        }
    }
    return best;
}

void CameraRig::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::CAMERA_RIG) {
        return;
    }
    const Ref<VirtualCamera> best = TrackAll(Time::Delta());
    // By index: whoever hears of a new camera may enable a brain.
    for (size_t i = 0; i < m_brains.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (const Ref<CameraBrain> brain = m_brains[i]; brain && brain->IsActiveAndEnabled()) {
            brain->Direct(best, Time::Delta());
        }
    }
}
