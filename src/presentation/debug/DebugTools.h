#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Material.h"

class Camera;
class Text;

/// Shows the frame rate, averaged over the last 30 frames, on the text beside it.
class FrameCounterWidget : public BaseBehaviour {
public:
    void Awake() override;
    void Update() override;

private:
    static constexpr size_t SAMPLES = 30;

    Ref<Text> m_text;
    /// Milliseconds since the epoch.
    int64_t m_lastTime = 0;
    /// Newest first.
    std::vector<float> m_fps;

    COMPONENT(FrameCounterWidget, BaseBehaviour);
};

enum class DebugRenderMode { Shaded, Overdraw };

/// A performance panel that this build takes out as soon as it runs. While it is there it smooths
/// the frame rate onto its text, and switches how the main camera draws.
class UIPerformanceToolPanel : public BaseBehaviour {
public:
    /// Nothing sets it.
    static Ref<UIPerformanceToolPanel> Instance() { return {}; }

    DebugRenderMode RenderMode() const { return m_renderMode; }
    /// Shaded clears to the camera's own background and draws as usual; overdraw clears to black
    /// and draws everything in the overdraw material, so that bright shows where much is drawn
    /// over.
    void SetRenderMode(DebugRenderMode mode);
    /// This renderer culls only by the view, and always joins like draws.
    void SetOcclusionCullingEnabled(bool /*isEnabled*/) { }
    void SetPipelineBatching(bool /*isEnabled*/) { }
    void SetFarCuttingPlane(float /*distanceFactor*/) { }

    void Start() override;
    void Update() override;

private:
    Ref<Text> m_fpsText;
    DebugRenderMode m_renderMode = DebugRenderMode::Shaded;
    float m_fps = 0;
    float m_lastTime = 0;
    std::optional<Colour> m_shadedBackground;

    COMPONENT(UIPerformanceToolPanel, BaseBehaviour, m_fpsText, m_renderMode);
};

/// Makes the camera beside it draw every mesh in the overdraw material while it is switched on.
class CameraShaderOverride : public BaseBehaviour {
public:
    static constexpr std::string_view SHADER = "Unlit/Overdraw";

    /// The material of the shader of that name.
    static AssetRef<Material> LoadOverdraw();

    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(CameraShaderOverride, BaseBehaviour);
};

/// Starts a build at the stage whose scenes hold `debugScene`, once the level order is there. It
/// removes itself when done, or at once where a level manager runs the levels.
class LevelStageOverrider : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Ref<Scene> scene);

    std::string debugScene;

    COMPONENT(LevelStageOverrider, BaseBehaviour, debugScene);
};

/// Holds the game's time still while it lives, and gives back the time scale it found.
class TimeStopper : public BaseBehaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_timeScale = 1;

    COMPONENT(TimeStopper, BaseBehaviour);
};

/// A desktop companion that this build takes out as soon as it runs.
class DesktopApp : public BaseBehaviour {
public:
    void Start() override { Remove(); }

    COMPONENT(DesktopApp, BaseBehaviour);
};

/// A crash reporter's test button, empty in this build.
class CrashlyticsTester : public BaseBehaviour {
    COMPONENT(CrashlyticsTester, BaseBehaviour);
};

/// How an agent's path would be drawn by a scene tool.
class NavMeshAgentDebug : public BaseBehaviour {
private:
    Colour m_pathColour { 1, 0, 0, 1 };
    Colour m_targetPoscolor { 0, 1, 0, 0.5f };
    bool m_showEndPos = true;

    COMPONENT(NavMeshAgentDebug, BaseBehaviour, m_pathColour, m_targetPoscolor, m_showEndPos);
};
