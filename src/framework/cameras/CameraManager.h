#pragma once

#include "core/behaviour/SceneSingleton.h"

#include <map>
#include <string>

class CameraBrain;
class VirtualCamera;

namespace VXGameplay {

/// Files the virtual camera on its object with the toolkit's `CameraManager`, under an id.
class GameCamera : public BaseBehaviour {
public:
    static constexpr int MAX_PRIORITY = 10;
    static constexpr int MIN_PRIORITY = 0;

    void Awake() override;
    void OnDestroy() override;
    void CheckContent() const override;

    void SetMaxPriority();
    void SetMinPriority();

private:
    std::string m_cameraId;
    bool m_startCamera = false;
    Ref<VirtualCamera> m_virtualCamera;

    COMPONENT(GameCamera, BaseBehaviour, m_cameraId, m_startCamera);
};

/// Switches between cameras by id. The game has a manager of its own, which goes by camera type.
class CameraManager : public VXCore::SceneSingleton<CameraManager> {
public:
    /// An id that is taken is logged and keeps its camera.
    void RegisterCamera(const std::string& cameraId, Ref<GameCamera> cam);
    void UnregisterCamera(const std::string& cameraId) { m_cameraDictionary.erase(cameraId); }
    bool ContainsCamera(const std::string& cameraId) const
    {
        return m_cameraDictionary.contains(cameraId);
    }
    Ref<GameCamera> TryGetCamera(const std::string& cameraId) const;

    void DisableAllCameras();
    /// Calls back two frames later at the earliest. An unknown id does nothing, and never calls
    /// back.
    void ActivateCamera(const std::string& cameraId, Callback onFinishedBlend = {});

private:
    void Init() override { }
    Routine WaitForBlend(Callback onFinishedBlend);

    Ref<CameraBrain> m_brain;
    /// A reminder for authors; nothing reads it.
    std::vector<std::string> m_cameraIds;
    std::map<std::string, Ref<GameCamera>> m_cameraDictionary;

    COMPONENT(CameraManager, SceneSingleton<CameraManager>, m_brain, m_cameraIds);
};

} // namespace VXGameplay
