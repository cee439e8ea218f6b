#include "presentation/selling/ShelfCardClamp.h"

#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

/// Enough for any card to reach the screen's edge from wherever its item is still in focus.
constexpr float LONGEST_TURN = 30;
/// Each pass measures the card again, so a camera that looks down at it is followed exactly.
constexpr int PASSES = 4;
constexpr float CLOSE_ENOUGH = 0.25f;
/// The step by which a pass finds how far a degree moves the card on screen.
constexpr float PROBE = 0.5f;

} // namespace

void ShelfCardClamp::Awake()
{
    m_restPosition = GetObject()->GetLocalPosition();
    m_restRotation = GetObject()->GetLocalRotation();
}

void ShelfCardClamp::Start()
{
    m_brain = CameraBrain::GetActive();
    if (m_brain) {
        m_brain->ViewShown.Subscribe(this, &ShelfCardClamp::OnViewShown);
    }
}

void ShelfCardClamp::OnDestroy()
{
    if (m_brain) {
        m_brain->ViewShown.Unsubscribe(this, &ShelfCardClamp::OnViewShown);
    }
}

void ShelfCardClamp::SetTurn(float degrees)
{
    m_turn = degrees;
    const Quat turn = Maths::Euler(0, degrees, 0);
    GetObject()->SetLocalPosition(turn * m_restPosition);
    GetObject()->SetLocalRotation(glm::normalize(turn * m_restRotation));
}

float ShelfCardClamp::FindOverflow() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_card->IsActiveAndEnabled()) {
        return 0;
    }
    // Behind the camera the card projects to nonsense, and is not seen anyway.
    const Ref<SceneObject> eye = camera->GetObject();
    if (glm::dot(m_card->GetObject()->GetPosition() - eye->GetPosition(), eye->GetForward()) <= 0) {
        return 0;
    }
    const Rect card = m_card->GetScreenRect();
    const float width = static_cast<float>(Engine::Get().GetScreenSize().x);
    const float low = width * m_margin;
    const float high = width - low;
    if (!(card.max.x - card.min.x > 0)) {
        return 0;
    }
    if (card.max.x - card.min.x > high - low) {
        return width / 2 - (card.min.x + card.max.x) / 2;
    }
    if (card.min.x < low) {
        return low - card.min.x;
    }
    return card.max.x > high ? high - card.max.x : 0;
}

void ShelfCardClamp::OnViewShown()
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    SetTurn(0);
    for (int pass = 0; pass < PASSES; ++pass) {
        const float overflow = FindOverflow();
        if (std::abs(overflow) < CLOSE_ENOUGH) {
            return;
        }
        const float from = m_turn;
        const float centre = m_card->GetScreenRect().Centre().x;
        SetTurn(from + PROBE);
        const float pixelsPerDegree = (m_card->GetScreenRect().Centre().x - centre) / PROBE;
        if (!(std::abs(pixelsPerDegree) > 0)) {
            SetTurn(from);
            return;
        }
        SetTurn(Maths::Clamp(from + overflow / pixelsPerDegree, -LONGEST_TURN, LONGEST_TURN));
    }
}
