/*
 * Gathers small debugging aids that work independently of one another: two frame rate displays, an
 * overdraw view, a stage override and a time stopper. The performance panel and the camera
 * override share one way of loading the overdraw material. Several of them change state outside
 * themselves, such as the camera's material or the time scale, and put it back when they end or
 * are switched off.
 */
#include "presentation/debug/DebugTools.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Zuvadiri.h"
#include "core/time/TimeUtils.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/scenes/LevelOrderManager.h"
#include "levels/flow/LevelManager.h"

#include <fmt/format.h>

namespace {

/// At most two decimals, and no trailing zeros: 62.5, 60, 59.94.
std::string FormatUpToTwoDecimals(float value)
{
    std::string text = fmt::format("{:.2f}", value);
    // The two fixed decimals guarantee a point, which stops the stripping: "60.00" becomes "60."
    // and then "60", never "6".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

constexpr Colour OVERDRAW_BACKGROUND { 0, 0, 0, 1 };

} // namespace

void FrameCounterWidget::Awake()
{
    m_text = GetComponent<Text>();
    m_lastTime = VXCore::TimeUtils::GetEpochTimeMills();
}

void FrameCounterWidget::Update()
{
    const int64_t now = VXCore::TimeUtils::GetEpochTimeMills();
    // A frame within the same millisecond as the last would read as endless, and one before it as
    // negative: the count starts again from there.
    if (now <= m_lastTime) {
        m_lastTime = now;
        return;
    }
    // A gap of 16 milliseconds gives 62.5. The rates themselves are averaged, so gaps of 16 and 20
    // milliseconds show (62.5 + 50) / 2 = 56.25.
    m_fps.insert(m_fps.begin(), 1 / (static_cast<float>(now - m_lastTime) / 1000));
    if (m_fps.size() > SAMPLES) {
        m_fps.pop_back();
    }
    float sum = 0;
    for (const float sample : m_fps) {
        sum += sample;
    }
    if (m_text) {
        m_text->SetText("FPS: " + FormatUpToTwoDecimals(sum / static_cast<float>(m_fps.size())));
    }
    m_lastTime = now;
}

void UIPerformanceToolPanel::SetRenderMode(DebugRenderMode mode)
{
    if (mode == m_renderMode) {
        return;
    }
    m_renderMode = mode;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    if (mode == DebugRenderMode::Overdraw) {
        // The camera's colour must be saved before it is replaced. The early return for an
        // unchanged mode keeps a second call from saving black over it.
        m_shadedBackground = camera->GetBackground();
        camera->SetBackground(OVERDRAW_BACKGROUND);
        camera->SetReplacementMaterial(CameraShaderOverride::LoadOverdraw());
    } else {
        // If no colour was saved, for example because there was no camera when overdraw was
        // chosen, the present background stays.
        camera->SetBackground(m_shadedBackground.value_or(camera->GetBackground()));
        camera->SetReplacementMaterial(nullptr);
    }
}

void UIPerformanceToolPanel::Start()
{
    GetObject()->Destroy();
}

void UIPerformanceToolPanel::Update()
{
    const float now = Time::Real();
    // Each frame moves the shown rate a tenth of the way to the newest one: from 50, a reading of
    // 60 gives 51. This steadies the text without keeping a list of samples.
    m_fps += (Maths::Divide(1, now - m_lastTime) - m_fps) * 0.1f;
    m_lastTime = now;
    if (m_fpsText) {
        m_fpsText->SetText(fmt::format("{:02.0f}", m_fps));
    }
}

AssetRef<Material> CameraShaderOverride::LoadOverdraw()
{
    return Assets::Load<Material>("Materials/" + std::string(SHADER));
}

void CameraShaderOverride::OnEnable()
{
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->SetReplacementMaterial(LoadOverdraw());
    }
}

void CameraShaderOverride::OnDisable()
{
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->SetReplacementMaterial(nullptr);
    }
}

void LevelStageOverrider::Awake()
{
    // The level order may only appear with a later scene, so this object has to outlast the one it
    // began in.
    GetObject()->SurviveSceneLoads();
    Scenes::Loaded().Subscribe(this, &LevelStageOverrider::OnSceneLoaded);
}

void LevelStageOverrider::OnDestroy()
{
    Scenes::Loaded().Unsubscribe(this, &LevelStageOverrider::OnSceneLoaded);
}

void LevelStageOverrider::OnSceneLoaded(Ref<Scene> /*scene*/)
{
    // Still subscribed at this point, so the next scene load tries again.
    if (!VXGameplay::LevelOrderManager::Exist()) {
        return;
    }
    Scenes::Loaded().Unsubscribe(this, &LevelStageOverrider::OnSceneLoaded);
    // The level manager names its scenes by client ids that this overrider cannot translate, so
    // where one runs the levels it changes nothing.
    if (!LevelManager::Exist()) {
        const Ref<VXGameplay::LevelOrderManager> order = VXGameplay::LevelOrderManager::Instance();
        for (int level = 0; level < order->GetlevelCount(); ++level) {
            for (int stage = 0; stage < order->GetStageCount(level); ++stage) {
                // Levels and stages are searched in order from 0 and the first match wins. Without
                // a match the progress stays unchanged.
                if (std::ranges::count(order->GetScenes(level, stage), debugScene) > 0) {
                    auto& progress = VXCore::Zuvadiri::GameCore()->ProgressManager();
                    progress.OverrideLevel(level);
                    progress.OverrideStage(stage);
                    Remove();
                    return;
                }
            }
        }
    }
    Remove();
}

void TimeStopper::Awake()
{
    // The scale must be read before it is set to 0, or OnDestroy would give back 0.
    m_timeScale = Time::Scale();
    Time::SetScale(0);
}

void TimeStopper::Update()
{
    // Other code may set the scale in the meantime, so it is forced back to 0 every frame.
    Time::SetScale(0);
}

void TimeStopper::OnDestroy()
{
    Time::SetScale(m_timeScale);
}
