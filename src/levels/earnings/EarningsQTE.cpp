/*
 * Runs the dial on which earnings can be multiplied. Config has to come first, as it supplies the
 * amount, the multipliers, the needle's speed and the callback. Update then swings the needle and
 * keeps the video button's label in step with it. Choosing the video freezes the needle, so the
 * multiplier read after the video is the one it stopped on. That path and the plain one both end
 * in HandleFinished.
 */
#include "levels/earnings/EarningsQTE.h"

#include "core/facade/Vexmoor.h"
#include "core/localisation/MoneyText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "settings/tuning/ZindleGameSettings.h"

void EarningsQTE::Config(int64_t earnings, const VXZindle::EarningsQTESettings& settings,
    FinishedCallback finishedCallback)
{
    m_finishedCallBack = std::move(finishedCallback);
    m_needleSpeed = settings.needleSpeed;
    m_mults = settings.mults;
    m_adLocation = settings.adLocation;
    m_earnings = earnings;

    m_collectButton->GetObject()->SetActive(false);
    m_collectButtonText->SetText(ButtonLabel(earnings));
    // The fraction is dropped: a delay of 2500 gives 2 seconds, and one under 1000 gives 0.
    const int64_t wholeSeconds = settings.collectButtonDelay / 1000;
    StartRoutine(ShowCollectButtonAfter(static_cast<float>(wholeSeconds)));
    LabelDial();
}

Routine EarningsQTE::ShowCollectButtonAfter(float seconds)
{
    co_await Seconds(seconds);
    m_collectButton->GetObject()->SetActive(true);
}

void EarningsQTE::LabelDial()
{
    // Multipliers and labels are paired by index, and the shorter list sets how many are used.
    for (size_t i = 0; i < std::min(m_mults.size(), m_multiTexts.size()); ++i) {
        m_multiTexts[i]->SetText(m_multTextFormat.empty()
                ? ToText(m_mults[i])
                : Vexmoor::GetLocalisedText(m_multTextFormat, { m_mults[i] }));
    }
}

std::string EarningsQTE::ButtonLabel(int64_t amount) const
{
    const std::string number = VXCore::MoneyText(amount);
    return m_rvButtonFormat.empty() ? number
                                    : Vexmoor::GetLocalisedText(m_rvButtonFormat, { number });
}

void EarningsQTE::Update()
{
    if (!m_moveNeedle) {
        return;
    }
    // The place is worked out from the clock, not added up, so after a failed video the needle
    // goes on from wherever the time puts it. A sweep of 0.25 gives -70 + 0.25 * 140 = -35
    // degrees, and 0.5 gives 0.
    const float sweep = Maths::PingPong(Time::Now() * m_needleSpeed, PING_PONG_MAX);
    Vec3 angles = m_needle->GetLocalEulerAngles();
    angles.z = Maths::Lerp<float>(MIN_ANGLE, MAX_ANGLE, sweep);
    // Done before the label is written, because MultUnderNeedle measures from the tip's position.
    m_needle->SetLocalEulerAngles(angles);
    m_RVButtonText->SetText(ButtonLabel(Maths::SaturatingMultiply(m_earnings, MultUnderNeedle())));
}

int EarningsQTE::MultUnderNeedle() const
{
    const size_t slots = std::min(m_mults.size(), m_multiTexts.size());
    // Searching only the paired labels keeps the slot a valid index into m_mults.
    const int slot = GetClosest(m_needleTip->GetPosition(), std::span(m_multiTexts).first(slots));
    return slot < 0 ? 1 : m_mults[slot];
}

int EarningsQTE::GetClosest(Vec3 point, std::span<const Ref<Text>> texts)
{
    const auto closest = std::ranges::min_element(texts, {},
        [point](Ref<Text> text) { return glm::distance(point, text->GetObject()->GetPosition()); });
    return closest == texts.end() ? -1 : static_cast<int>(closest - texts.begin());
}

void EarningsQTE::OnRVPressed()
{
    SetButtonsInteractable(false);
    m_moveNeedle = false;
    Vexmoor::ShowRewardAd(m_adLocation, Bind(this, &EarningsQTE::OnVideoWatched),
        Bind(this, &EarningsQTE::OnVideoFailed));
}

void EarningsQTE::OnVideoWatched()
{
    const int multiplier = MultUnderNeedle();
    HandleFinished(Maths::SaturatingMultiply(m_earnings, multiplier), multiplier);
}

void EarningsQTE::OnVideoFailed()
{
    m_moveNeedle = true;
    SetButtonsInteractable(true);
}

void EarningsQTE::OnCollectPressed()
{
    SetButtonsInteractable(false);
    HandleFinished(m_earnings, PLAIN_COLLECT);
}

void EarningsQTE::HandleFinished(int64_t amount, int multiplier)
{
    // Stored before the callback runs, so GetSelectedMult already gives the result inside it.
    m_selectedMult = multiplier;
    CallIfSet(m_finishedCallBack, amount, multiplier);
}

// Both buttons switch together, so the plain earnings cannot be collected while a video is
// pending. Visibility is separate: the delayed collect button may still appear meanwhile, but it
// does not respond.
void EarningsQTE::SetButtonsInteractable(bool interactable)
{
    m_rvButton->SetInteractable(interactable);
    m_collectButton->SetInteractable(interactable);
}
