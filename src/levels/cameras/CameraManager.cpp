/*
 * Picks the shown camera by priority: the chosen one gets 10, a forced one 11 and the others 0,
 * and the brain blends to the result. The list index is the camera type, so the order of the list
 * carries meaning for each lookup. A forced camera leaves the chosen one untouched, which is how
 * the view finds its way back.
 */
#include "levels/cameras/CameraManager.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

void CameraManager::CheckContent() const
{
    // The shop's type has the value 10, so exactly ten cameras are needed, at places 0 to 9.
    if (std::ssize(m_virtualCameras) != static_cast<int>(CameraType::ARCADE_IDLE_PLAYER_FOLLOW)) {
        throw ContentError("one camera is needed for each type ahead of the shop's, in order");
    }
    if (!m_brain || !m_brain->GetComponent<Camera>()) {
        throw ContentError("the brain of the main camera is needed");
    }
}

void CameraManager::Init()
{
    m_activeCamera = GetCamera(CameraType::START_SCREEN);
    // Unlike `Camera::Main`, this does not depend on which of the two wakes first.
    m_mainCamera = m_brain->GetComponent<Camera>();
    m_initialCameraCullingMask = m_mainCamera->GetCullingMask();
}

Ref<CameraBrain> CameraManager::ActiveBrain() const
{
    return CameraBrain::GetActive();
}

float CameraManager::EnableCamera(CameraType type)
{
    if (type == CameraType::NONE) {
        DisableAllCameras();
        return 0;
    }
    const Ref<VirtualCamera> camera = GetCameraFromType(type);
    if (camera == m_activeCamera) {
        return 0;
    }
    // Has to be asked before the chosen camera is replaced, or both ends of the blend would be the
    // same camera.
    const float blendTime = m_brain->GetBlendTime(m_activeCamera, camera);
    DisableAllCameras();
    m_activeCamera = camera;
    camera->SetPriority(PRIORITY_ENABLED);
    camera->MoveToTop();
    m_brain->ManualUpdate();
    return blendTime;
}

void CameraManager::DisableAllCameras()
{
    for (const Ref<VirtualCamera>& camera : m_virtualCameras) {
        if (camera) {
            camera->SetPriority(PRIORITY_DISABLED);
        }
    }
}

float CameraManager::GetBlendTime(CameraType type) const
{
    const Ref<VirtualCamera> camera = GetCamera(type);
    return camera == m_activeCamera ? 0 : m_brain->GetBlendTime(m_activeCamera, camera);
}

void CameraManager::ForceUseCameraForX(Ref<VirtualCamera> camera, int milliseconds,
    Callback transitionComplete, Callback cameraFinished)
{
    // The cast comes before the division to keep the fraction: 1500 gives 1.5 seconds, not 1.
    StartRoutine(ShowForcedCamera(camera, static_cast<float>(milliseconds) / 1000,
        std::move(transitionComplete), std::move(cameraFinished)));
}

Routine CameraManager::ShowForcedCamera(
    Ref<VirtualCamera> camera, float seconds, Callback transitionComplete, Callback cameraFinished)
{
    // Outranks the chosen camera, which keeps its own priority and so wins again once this one
    // drops to 0.
    camera->SetPriority(PRIORITY_FORCE_OVERRIDE);
    camera->MoveToTop();
    m_brain->ManualUpdate();
    const float blendTime = m_brain->GetBlendTime(m_activeCamera, camera);
    co_await Seconds(blendTime);

    CallIfSet(transitionComplete);
    co_await Seconds(seconds);

    // The camera may have been destroyed during the waits.
    if (camera) {
        camera->SetPriority(PRIORITY_DISABLED);
    }
    m_activeCamera->MoveToTop();
    m_brain->ManualUpdate();
    // The way back is taken to last as long as the way in.
    co_await Seconds(blendTime);

    CallIfSet(cameraFinished);
}

bool CameraManager::IsListed(CameraType type) const
{
    return type != CameraType::NONE && static_cast<size_t>(type) < m_virtualCameras.size();
}

Ref<VirtualCamera> CameraManager::GetCamera(CameraType type) const
{
    // A NONE, cast from -1, becomes a huge index, so it throws like a type past the end.
    return m_virtualCameras.at(static_cast<size_t>(type));
}

Ref<VirtualCamera> CameraManager::GetCameraFromType(CameraType type) const
{
    return GetCamera(IsListed(type) ? type : CameraType::START_SCREEN);
}

CameraManager::CameraType CameraManager::GetCameraType(Ref<VirtualCamera> camera) const
{
    const auto entry = std::ranges::find(m_virtualCameras, camera);
    return entry == m_virtualCameras.end()
        ? CameraType::NONE
        : static_cast<CameraType>(entry - m_virtualCameras.begin());
}

void CameraManager::RegisterNewCamera(Ref<VirtualCamera> camera, CameraType type)
{
    if (GetCameraType(camera) == CameraType::NONE) {
        // A type past the end is appended. With the ten scene cameras listed, the shop's type 10
        // thus lands at place 10, where GetCamera looks for it.
        const auto place = IsListed(type) ? m_virtualCameras.begin() + static_cast<int>(type)
                                          : m_virtualCameras.end();
        m_virtualCameras.insert(place, camera);
    }
}

void CameraManager::UnregisterCamera(CameraType type)
{
    if (IsListed(type)) {
        // Cameras behind the removed one move down a place; removing the last, as for the shop's,
        // shifts none.
        m_virtualCameras.erase(m_virtualCameras.begin() + static_cast<int>(type));
    }
}

void CameraManager::TogglePostProcessing(bool isOn)
{
    m_mainCamera->SetPostProcessing(isOn);
}

void CameraManager::ShowLevelCompleteCamera(bool show)
{
    m_levelCompleteCamera->GetObject()->SetActive(show);
}

void CameraManager::EnableMainCamera(bool enable)
{
    // An empty mask matches no layer; the mask saved in Init brings the original layers back.
    m_mainCamera->SetCullingMask(enable ? m_initialCameraCullingMask : LayerMask());
}
