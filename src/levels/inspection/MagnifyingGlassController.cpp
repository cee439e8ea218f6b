/*
 * Reads the pointer at each fixed step, turns its travel into a bounded move of the glass, and
 * casts a ray straight ahead from the main camera. A ray that meets the flaw's tag starts the ring
 * and the haptics, and one that meets nothing lets the ring run empty again. A ring that fills up
 * locks the glass and sends the event that the issue was found. The scanning flag and the
 * coroutine handles keep repeated hits and misses from starting the same thing twice.
 */
#include "levels/inspection/MagnifyingGlassController.h"

#include "core/facade/Vexmoor.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/timing/CoroutineUtils.h"
#include "levels/cameras/CameraManager.h"
#include "levels/data/ConfigParams.h"
#include "platform/phone/DeviceFacts.h"
#include "presentation/input/VXInput.h"
#include "world/events/GameplayEvents.h"

namespace {

const InspectionSettingsBlock& Settings()
{
    return ConfigParams::Instance()->inspectionSettings;
}

} // namespace

void MagnifyingGlassController::Awake()
{
    CameraManager::Instance()
        ->GetCamera(CameraManager::CameraType::INSPECTION_MINIGAME)
        ->SetFollow(GetObject());
    m_mainCamera = Camera::Main();
    m_startingPosition = GetObject()->GetLocalPosition();
}

void MagnifyingGlassController::FixedUpdate()
{
    m_zoomCamera->SetFieldOfView(Settings().glassFov);
    if (!m_canMove) {
        return;
    }
    // A selected UI element counts as a release, so a drag that is under way ends when something
    // gets selected.
    const bool isHeld = VXInput::GetMouseButton(0) && !EventSystem::Get().GetSelected();
    if (isHeld && m_isDragging) {
        OnUpdateDrag();
    } else if (isHeld) {
        OnStartDrag();
    } else if (m_isDragging) {
        OnEndDrag();
    }
}

Vec2 MagnifyingGlassController::GetScaledMousePos()
{
    const float dpi = platform::Get().Device().GetDpi();
    // On a screen of 400 dots per inch, a swipe of 200 pixels counts as 0.5. The fallback also
    // keeps a reported 0 from being a divisor.
    return Input::GetPosition() / (dpi > 0 ? dpi : DEFAULT_DPI);
}

void MagnifyingGlassController::OnStartDrag()
{
    m_isDragging = true;
    GameplayEvents::SendPlayerDraggingEvent(true);
    // The first step of a drag just notes where the pointer is. Without this, the next step would
    // measure from the end of the previous drag and the glass would jump.
    m_lastMousePos = GetScaledMousePos();
}

void MagnifyingGlassController::OnUpdateDrag()
{
    const InspectionSettingsBlock& settings = Settings();
    const Vec2 speed = m_scanning ? Vec2(settings.scanningSpeedX, settings.scanningSpeedY)
                                  : Vec2(settings.speedX, settings.speedY);
    const Vec2 pointer = GetScaledMousePos();
    const Vec2 travel = (pointer - m_lastMousePos) * speed * Time::FixedStep();
    m_lastMousePos = pointer;

    const Ref<SceneObject> glass = GetObject();
    const Vec3 wanted =
        glass->GetLocalPosition() + glass->GetRight() * travel.x + glass->GetUp() * travel.y;
    // Both bounds have the starting X, so the clamp pins the glass to its plane. With the default
    // limits it can go 0.6 up or down and 1 either way along Z.
    const Vec3 lowest = m_startingPosition - Vec3(0, m_bottomClamp, m_leftClamp);
    const Vec3 highest = m_startingPosition + Vec3(0, m_topClamp, m_rightClamp);
    glass->SetLocalPosition(glm::clamp(wanted, lowest, highest));
    ShootRaycast();
}

void MagnifyingGlassController::OnEndDrag()
{
    m_isDragging = false;
    GameplayEvents::SendPlayerDraggingEvent(false);
}

void MagnifyingGlassController::ShootRaycast()
{
    const Ref<SceneObject> eye = m_mainCamera->GetObject();
    const auto hit = Physics::Raycast({ eye->GetPosition(), eye->GetForward() });
    if (!hit) {
        CancelScanning();
    } else if (hit->collider->GetObject()->HasTag(FLAW_TAG)) {
        StartScanning();
    }
}

void MagnifyingGlassController::StartScanning()
{
    m_scanning = true;
    m_tapHoldParent->SetActive(true);
    // Hits repeat at each step while the finger rests on the flaw, and a fill in progress must not
    // begin anew. The emptying is stopped first because both routines write to the same ring.
    if (!m_ringFillCO) {
        m_ringEmptyCO.Stop();
        m_ringFillCO = FillRingTo(
            1, Settings().scanDuration, Bind(this, &MagnifyingGlassController::FinishedScanning));
    }
    if (!m_hapticsCO) {
        m_hapticsCO = StartRoutine(HapticsCO());
    }
}

void MagnifyingGlassController::CancelScanning()
{
    // Misses repeat as well, so just the first one after a scan starts the emptying.
    if (!std::exchange(m_scanning, false)) {
        return;
    }
    m_ringFillCO.Stop();
    m_ringEmptyCO = FillRingTo(0, Settings().cancelScanDuration,
        Bind(this, [this] { m_tapHoldParent->SetActive(false); }));
}

RoutineHandle MagnifyingGlassController::FillRingTo(float amount, float duration, Callback finished)
{
    // Starting from the present amount avoids a jump: a ring that had emptied to 0.4 when the flaw
    // is met again fills from 0.4 to 1.
    return StartRoutine(CoroutineUtils::LerpFloat(m_tapHoldRing->GetFillAmount(), amount, duration,
        Bind(this, &MagnifyingGlassController::ValueChangedCallback),
        { .finishedCallback = std::move(finished) }));
}

void MagnifyingGlassController::ValueChangedCallback(float value)
{
    m_tapHoldRing->SetFillAmount(value);
}

Routine MagnifyingGlassController::HapticsCO()
{
    // Nobody stops this routine by its handle. It ends by itself when it wakes and finds the scan
    // over.
    while (m_scanning) {
        Vexmoor::TriggerHaptics(HapticType::MEDIUM);
        co_await Seconds(Settings().hapticsTime);
    }
}

void MagnifyingGlassController::FinishedScanning()
{
    // Locked before the event goes out, so that no later step casts another ray and starts a new
    // scan.
    m_canMove = false;
    GameplayEvents::SendInspectionIssueFound();
    m_scanning = false;
}
