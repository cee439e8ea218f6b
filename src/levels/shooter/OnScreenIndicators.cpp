/*
 * Places one marker per target in each LateUpdate, converting the target's world position to
 * screen pixels and then to canvas units. AddTarget creates the marker from a list of models whose
 * first entry is the default, and Place decides whether it shows, moves, turns or scales. The
 * flags in the target's entry carry state from frame to frame: which callbacks have run, whether a
 * projected point is kept, and whether the marker jumps or glides. Awake must come first, as it
 * supplies the default model, the glide speed and the camera.
 */
#include "levels/shooter/OnScreenIndicators.h"

#include "core/logging/Debugger.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

Vec2 ScreenSize()
{
    return Vec2(Engine::Get().GetScreenSize());
}

// The flag is set before the callback runs, so a callback that leads back here cannot run twice.
void CallOnce(bool& done, const Callback& callback)
{
    if (!std::exchange(done, true)) {
        CallIfSet(callback);
    }
}

} // namespace

void OnScreenIndicators::Awake()
{
    s_instance = this;
    // The speed is a share of the screen's diagonal, measured once. At 1920 by 1080 the diagonal
    // is about 2203, which gives about 11 canvas units a frame, or a second when
    // m_framerateIndependent is set.
    m_moveSpeedScaled = glm::length(ScreenSize()) * MOVE_SPEED;
    // The default model goes to the front, so it has index 0 even if other models were registered
    // earlier.
    m_indicators.insert(m_indicators.begin(), m_indicatorModel);
    m_targetCamera = Camera::Main();
}

void OnScreenIndicators::OnDestroy()
{
    // Another instance may have woken since and taken the place, and it must not be cleared by
    // this one.
    if (s_instance == Ref(this)) {
        s_instance = {};
    }
}

int OnScreenIndicators::AddTarget(Ref<SceneObject> target, const Template<>& indicator,
    bool forceShow, Callback enterCallback, Callback exitCallback)
{
    auto known = std::ranges::find(m_indicators, indicator);
    if (known == m_indicators.end()) {
        RegisterIndicatorObject(indicator);
        known = std::prev(m_indicators.end());
    }
    return AddTarget(target, forceShow, static_cast<int>(known - m_indicators.begin()),
        std::move(enterCallback), std::move(exitCallback));
}

int OnScreenIndicators::AddTarget(Ref<SceneObject> target, bool forceShow, int indicatorIndex,
    Callback enterCallback, Callback exitCallback)
{
    const bool isKnown = std::ranges::any_of(m_targetData,
        [&](const OnScreenIndicatorTargetData& data) { return data.target == target; });
    if (isKnown) {
        Debugger::Warning(
            "Trying to add a target that already exists, gameobject: " + target->GetName());
    }
    const bool inList = indicatorIndex >= 0 && indicatorIndex < std::ssize(m_indicators);
    const Template<>& model = inList ? m_indicators[indicatorIndex] : m_indicators.front();
    OnScreenIndicatorTargetData data;
    data.target = target;
    data.indicator = model.Instantiate(GetObject());
    data.forceShowOnScreen = forceShow;
    data.EnterScreenCallback = std::move(enterCallback);
    data.ExitScreenCallback = std::move(exitCallback);
    data.uniqueId = static_cast<int>(m_targetData.size());
    m_targetData.push_back(std::move(data));
    return m_targetData.back().uniqueId;
}

void OnScreenIndicators::RemoveTarget(Ref<SceneObject> target)
{
    // The marker was instantiated for this entry, so it is destroyed along with it. Entries behind
    // the erased one move down a position.
    const auto entry =
        std::ranges::find(m_targetData, target, &OnScreenIndicatorTargetData::target);
    if (entry != m_targetData.end()) {
        if (entry->indicator) {
            entry->indicator->Destroy();
        }
        m_targetData.erase(entry);
    }
}

// Takes a position in the list, not a uniqueId, and ignores one out of range. The flag is applied
// at the end of Place, so it cannot bring back a marker that Place hides earlier.
void OnScreenIndicators::ToggleIndicator(int entry, bool active)
{
    if (entry >= 0 && entry < std::ssize(m_targetData)) {
        m_targetData[entry].active = active;
    }
}

// Turns a lasting id into the current position, which ToggleIndicator needs. With ids 0, 1 and 2,
// removing the first entry puts id 2 at position 1.
int OnScreenIndicators::GetIndicatorIndex(int uniqueId) const
{
    const auto entry =
        std::ranges::find(m_targetData, uniqueId, &OnScreenIndicatorTargetData::uniqueId);
    return entry == m_targetData.end() ? -1 : static_cast<int>(entry - m_targetData.begin());
}

void OnScreenIndicators::LateUpdate()
{
    for (OnScreenIndicatorTargetData& data : m_targetData) {
        if (!data.indicator) {
            continue;
        }
        // An entry whose target is gone stays in the list with its marker hidden until it is
        // removed. Place is skipped here, so no callbacks run while the markers are hidden as a
        // whole.
        if (!m_showing || !data.target || !m_targetCamera) {
            data.indicator->SetActive(false);
        } else {
            Place(data);
        }
    }
}

// Depth is not looked at, so a point behind the camera can pass; Place tests the sign of z first.
bool OnScreenIndicators::IsOnScreen(Vec3 viewport)
{
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// Walks from the target along its forward direction until a point comes into view, and answers
// that point, or the last one reached after MAX_ITERATIONS steps. With a step of 1 that is 1000
// units. A point found before the last step is kept until Place sees the target on screen;
// otherwise the walk is repeated on the next call.
Vec3 OnScreenIndicators::Project(OnScreenIndicatorTargetData& data) const
{
    if (data.projectionCalculated) {
        return data.projectedPosition;
    }
    const Vec3 forward = data.target->GetForward();
    Vec3 walked = data.target->GetPosition();
    for (int step = 0; step < MAX_ITERATIONS; ++step) {
        walked += forward * m_projectionStep;
        if (IsOnScreen(m_targetCamera->WorldToViewportPoint(walked))) {
            data.projectionCalculated = step < MAX_ITERATIONS - 1;
            break;
        }
    }
    data.projectedPosition = walked;
    return walked;
}

// Scales pixels to the rectangle, keeps the point m_edgeBuffer inside it and moves the origin to
// the centre. On a 1920 by 1080 screen with a 960 by 540 rectangle and a buffer of 50, pixel
// (1920, 540) becomes (960, 270), is clamped to (910, 270) and ends as (430, 0).
Vec2 OnScreenIndicators::ToCanvas(Vec3 screenPoint) const
{
    const Vec2 size = RectTransform::Of(GetObject())->GetSize();
    const Vec2 screen = ScreenSize();
    const Vec2 point { screenPoint.x * size.x / screen.x, screenPoint.y * size.y / screen.y };
    const Vec2 clamped { Maths::Clamp(point.x, m_edgeBuffer, size.x - m_edgeBuffer),
        Maths::Clamp(point.y, m_edgeBuffer, size.y - m_edgeBuffer) };
    return clamped - size * 0.5f;
}

void OnScreenIndicators::Place(OnScreenIndicatorTargetData& data)
{
    Vec3 viewport = m_targetCamera->WorldToViewportPoint(data.target->GetPosition());
    // Behind the camera the projection is mirrored; the marker belongs on the far side.
    const bool isBehind = viewport.z < 0;
    const bool onScreen = !isBehind && IsOnScreen(viewport);
    Vec3 point = data.target->GetPosition();
    if (onScreen) {
        data.projectionCalculated = false;
        data.wasOnScreen = true;
        CallOnce(data.onScreenNotified, data.EnterScreenCallback);
        data.onceOnScreen = true;
    } else {
        if (m_projectDirection) {
            point = Project(data);
        }
        if (data.onScreenNotified) {
            CallOnce(data.outOfScreenNotified, data.ExitScreenCallback);
        }
    }
    if (!data.indicator) {
        return;
    }
    // With m_clearOnScreenExit the marker shows until the target has been seen and has left again.
    // Without it the marker shows while the target is out of sight, and in sight only if forced.
    // Hiding returns before wasOnScreen is cleared, so a marker hidden in sight reappears by
    // jumping to its place.
    const bool hide = onScreen ? !m_clearOnScreenExit && !data.forceShowOnScreen
                               : m_clearOnScreenExit && data.onceOnScreen;
    if (hide) {
        data.indicator->SetActive(false);
        return;
    }

    Vec3 screenPoint = m_targetCamera->WorldToScreenPoint(point);
    if (screenPoint.z < 0) {
        // Undoes the mirroring and pins the point to the edge where y is 0. Pixel (400, 700)
        // behind a 1920 by 1080 view becomes (1520, 380) and then (1520, 0), which ToCanvas moves
        // in by the buffer.
        screenPoint = Vec3(ScreenSize() - Vec2(screenPoint), screenPoint.z);
        screenPoint.y = 0;
    }
    const Vec2 goal = ToCanvas(screenPoint);
    const Ref<RectTransform> marker = RectTransform::Of(data.indicator);
    if (data.wasOnScreen) {
        marker->SetAnchoredPosition(goal);
    } else {
        const float step = m_moveSpeedScaled * (m_framerateIndependent ? Time::Delta() : 1);
        const Vec2 from = marker->GetAnchoredPosition();
        const Vec2 towards = goal - from;
        const float distance = glm::length(towards);
        // Within one step of the goal the marker lands on it, so it does not overshoot and swing
        // back and forth.
        marker->SetAnchoredPosition(distance < step ? goal : from + towards / distance * step);
    }

    const Vec2 position = marker->GetAnchoredPosition();
    if (m_rotate) {
        // The position is relative to the centre, so (0, 200) gives 0 degrees and (300, 0) gives
        // -90. The centre itself has no direction and takes 0.
        const float angle =
            glm::length(position) > 0 ? glm::degrees(std::atan2(-position.x, position.y)) : 0;
        data.indicator->SetLocalRotation(Maths::Euler({ 0, 0, angle }));
    }
    if (m_scaleWithDistance) {
        const Vec2 screen = ScreenSize();
        const Vec2 offset = (Vec2(screenPoint) - screen * 0.5f) / screen;
        const float distance = glm::length(offset);
        // The offset is in fractions of the screen, taken before the clamp to the edge, so
        // distance beyond the edge still counts. With scales from 1 to 2, an offset of 0.5 gives 1
        // and a goal scale of 2, 0.75 gives 1.5 and a goal of 1.5, and 1 or more gives a goal of
        // 1.
        const float value = Maths::Clamp(
            (m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * distance, m_minScale, m_maxScale);
        const float goalScale = m_minScale + m_maxScale - value;
        const float scale = data.wasOnScreen
            ? goalScale
            : Maths::MoveTowards(data.indicator->GetLocalScale().x, goalScale, SCALE_SPEED);
        data.indicator->SetLocalScale(Vec3(scale));
    }
    data.indicator->SetActive(data.active);
    // Cleared after the marker is placed, so the next frame glides from here unless the target is
    // in sight then.
    data.wasOnScreen = false;
}
