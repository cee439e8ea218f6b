/*
 * Turns the orbit's yaw toward the nearest shelf item, a share of the way in each late update,
 * while this camera is live and the view almost still. No target is kept between frames: it is
 * chosen afresh, so it follows items that move or vanish.
 */
#include "presentation/cameras/ShelfSnap.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "levels/cameras/POVCamInputController.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"

namespace {

/// In degrees, clockwise seen from above, as the orbit counts its yaw.
float HeadingOf(Vec3 direction)
{
    // Height plays no part: +z gives 0, +x gives 90 and -x gives -90.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

} // namespace

void ShelfSnap::CheckContent() const
{
    if (!GetComponent<VirtualCamera>() || !GetComponent<CameraOrbit>()
        || !GetComponent<POVCamInputController>()) {
        throw ContentError(
            "a VirtualCamera, a CameraOrbit and a POVCamInputController are needed here");
    }
}

void ShelfSnap::Start()
{
    m_virtualCamera = GetComponent<VirtualCamera>();
    m_orbit = GetComponent<CameraOrbit>();
    m_input = GetComponent<POVCamInputController>();
}

void ShelfSnap::LateUpdate()
{
    const Ref<CameraBrain> brain = CameraBrain::GetActive();
    if (!brain || brain->GetLiveCamera() != m_virtualCamera || m_input->IsFingerDown()
        || std::abs(m_input->DragSpeed()) > m_settleSpeed) {
        return;
    }
    if (const std::optional<float> turn = FindTurnToNearest()) {
        // The exponential share keeps the pace the same at any frame rate: with 0.12 seconds, a
        // frame of 1/60 second covers about 13% of what is left. A settle time of 0 covers it all
        // at once.
        const float share = m_settleTime > 0 ? 1 - std::exp(-Time::Delta() / m_settleTime) : 1;
        m_orbit->SetYaw(m_orbit->GetYaw() + *turn * share);
    }
}

std::optional<float> ShelfSnap::FindTurnToNearest() const
{
    const Ref<SellingMinigame> selling = Minigame::Current().As<SellingMinigame>();
    if (!selling) {
        return std::nullopt;
    }
    const Vec3 eye = GetObject()->GetPosition();
    const float heading = HeadingOf(GetObject()->GetForward());
    std::optional<float> nearest;
    for (const Ref<SellingItemController> item : selling->ShelfItems()) {
        if (!item) {
            continue;
        }
        const Vec3 way = item->GetObject()->GetPosition() - eye;
        const float turn = Maths::DeltaAngle(heading, HeadingOf(way));
        // Sizes are compared but the sign is kept, so -10 beats 15 and the view turns back. On a
        // tie the earlier item stays.
        if (!nearest || std::abs(turn) < std::abs(*nearest)) {
            nearest = turn;
        }
    }
    return nearest;
}
