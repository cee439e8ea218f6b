/*
 * Switches cameras by priority alone: a GameCamera files itself under its id in Awake, and the
 * manager lowers the registered cameras to MIN_PRIORITY and raises the wanted one to MAX_PRIORITY.
 * The blend between them is the rig's work; the manager only polls the brain for its end, in a
 * routine, before it calls back.
 */
#include "framework/cameras/CameraManager.h"

#include "core/logging/Debugger.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace VXGameplay {

void GameCamera::CheckContent() const
{
    if (!GetComponent<VirtualCamera>()) {
        throw ContentError("a GameCamera needs a VirtualCamera on its object");
    }
}

void GameCamera::Awake()
{
    // The priority setters use this reference untested, so Awake must have run before the manager
    // calls them.
    m_virtualCamera = GetComponent<VirtualCamera>();
    CameraManager::Instance()->RegisterCamera(m_cameraId, this);
    m_virtualCamera->SetPriority(m_startCamera ? MAX_PRIORITY : MIN_PRIORITY);
}

void GameCamera::OnDestroy()
{
    // A camera that was turned away for a taken id leaves the one registered under it alone.
    if (CameraManager::Exist() && CameraManager::Instance()->TryGetCamera(m_cameraId) == this) {
        CameraManager::Instance()->UnregisterCamera(m_cameraId);
    }
}

void GameCamera::SetMaxPriority()
{
    m_virtualCamera->SetPriority(MAX_PRIORITY);
}

void GameCamera::SetMinPriority()
{
    m_virtualCamera->SetPriority(MIN_PRIORITY);
}

void CameraManager::RegisterCamera(const std::string& cameraId, Ref<GameCamera> cam)
{
    if (!m_cameraDictionary.emplace(cameraId, cam).second) {
        Debugger::Log("A camera has been already register with that id");
    }
}

Ref<GameCamera> CameraManager::TryGetCamera(const std::string& cameraId) const
{
    return ContainsCamera(cameraId) ? m_cameraDictionary.at(cameraId) : nullptr;
}

void CameraManager::DisableAllCameras()
{
    for (const auto& [id, camera] : m_cameraDictionary) {
        if (camera) {
            camera->SetMinPriority();
        }
    }
}

void CameraManager::ActivateCamera(const std::string& cameraId, Callback onFinishedBlend)
{
    if (const Ref<GameCamera> camera = TryGetCamera(cameraId)) {
        // The chosen camera is lowered with the rest, so it must be raised afterwards; in the
        // other order it too would end at 0.
        DisableAllCameras();
        camera->SetMaxPriority();
        if (onFinishedBlend) {
            StartRoutine(WaitForBlend(std::move(onFinishedBlend)));
        }
    }
}

// Takes the callback by value, so that it lives in the routine across the waits.
Routine CameraManager::WaitForBlend(Callback onFinishedBlend)
{
    // The rig needs a frame to notice the change and begin to blend.
    co_await NextFrame();
    co_await NextFrame();
    // Without a brain this wait ends at once.
    co_await Until([this] { return !m_brain || !m_brain->IsBlending(); });
    onFinishedBlend();
}

} // namespace VXGameplay
