#pragma once

#include "core/behaviour/SceneSingleton.h"

class Camera;
class CameraBrain;
class VirtualCamera;

/// Keeps the game's virtual cameras, and chooses the one that is shown.
class CameraManager : public VXCore::SceneSingleton<CameraManager> {
public:
    /// A camera's place in the list. The main scene holds all but the last, which the shop adds.
    enum class CameraType {
        NONE = -1,
        START_SCREEN,
        INSPECTION_MINIGAME,
        BUYING_MINIGAME,
        SELLING_SHELVES,
        SELLING_COUNTER,
        SELLING_ITEM_CLOSEUP,
        PRICING_MINIGAME_TOP,
        PRICING_MINIGAME_CLOSEUP,
        INSPECTION_SHOW_GUN,
        VIP_CAMERA,
        ARCADE_IDLE_PLAYER_FOLLOW,
    };

    static constexpr int PRIORITY_DISABLED = 0;
    static constexpr int PRIORITY_ENABLED = 10;
    static constexpr int PRIORITY_FORCE_OVERRIDE = 11;

    /// The chosen camera. It stays so while another is forced, and while all are disabled.
    Ref<VirtualCamera> ActiveCamera() const { return m_activeCamera; }
    Ref<CameraBrain> ActiveBrain() const;
    Ref<Camera> MainCamera() const { return m_mainCamera; }

    /// Answers the seconds that the blend will take. `NONE` disables all cameras.
    float EnableCamera(CameraType type);
    void DisableAllCameras();
    /// From the chosen camera.
    float GetBlendTime(CameraType type) const;
    /// Blends to `camera`, calls `transitionComplete`, stays for that long, blends back and calls
    /// `cameraFinished`.
    void ForceUseCameraForX(Ref<VirtualCamera> camera, int milliseconds,
        Callback transitionComplete = {}, Callback cameraFinished = {});

    /// Throws for a type that is not in the list.
    Ref<VirtualCamera> GetCamera(CameraType type) const;
    /// The first camera for a type that is not in the list.
    Ref<VirtualCamera> GetCameraFromType(CameraType type) const;
    CameraType GetCameraType(Ref<VirtualCamera> camera) const;
    void RegisterNewCamera(Ref<VirtualCamera> camera, CameraType type);
    void UnregisterCamera(CameraType type);

    void TogglePostProcessing(bool isOn);
    void ShowLevelCompleteCamera(bool show);
    /// A disabled main camera draws only its background.
    void EnableMainCamera(bool enable);

    void CheckContent() const override;

private:
    void Init() override;
    bool IsListed(CameraType type) const;
    Routine ShowForcedCamera(Ref<VirtualCamera> camera, float seconds, Callback transitionComplete,
        Callback cameraFinished);

    std::vector<Ref<VirtualCamera>> m_virtualCameras;
    Ref<CameraBrain> m_brain;
    Ref<Camera> m_levelCompleteCamera;

    Ref<VirtualCamera> m_activeCamera;
    Ref<Camera> m_mainCamera;
    LayerMask m_initialCameraCullingMask;

    COMPONENT(CameraManager, SceneSingleton<CameraManager>, m_virtualCameras, m_brain,
        m_levelCompleteCamera);
};
