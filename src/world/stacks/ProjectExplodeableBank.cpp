/*
 * Makes money burst out of its pile when it is withdrawn, then chase whoever takes it. The base
 * bank has already lowered the balance when the override here runs, so all of this is show. For
 * each unit the bank takes one off the pile, borrows a fresh one from the pool, scatters and
 * explodes it, waits, and tells it to chase. The bank's routine runs the burst, while spin, throw
 * and chase run on the note itself and end when it returns to its pool.
 */
#include "world/stacks/ProjectExplodeableBank.h"

#include "core/audio/ProjectAudioChannels.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "framework/timing/CoroutineUtils.h"
#include "world/stacks/CurrencyObjectPool.h"

using namespace VXArcadeIdle;

namespace {

constexpr float EXPLODE_RADIUS = 1;
constexpr float HAPTIC_BURST_INTERVAL = 0.1f;

constexpr float DIST_TO_MOVE_FROM_CENTRE = 1.5f;
constexpr float MIN_EXTRA_DIST = -0.2f;
constexpr float MAX_EXTRA_DIST = 0.6f;
constexpr float MIN_ROT_SPEED = 200;
constexpr float MAX_ROT_SPEED = 400;

constexpr float MAX_DELAY = 0.5f;
constexpr float START_SPEED = 0.02f;
/// In each frame, however long.
constexpr float SUCKING_SPEED_INCREASE = 1.01f;
constexpr float MAX_DIST_BEFORE_SCALE = 2;
constexpr float MIN_SCALE = 0.2f;
constexpr float TIME_BETWEEN_HAPTICS = 0.2f;

} // namespace

void ProjectCurrencyObject::Configure(Currency data, std::shared_ptr<Pool> pool)
{
    Super::Configure(std::move(data), std::move(pool));
    // Read on each loan, after the pool's owner has reset the scale. Chase shrinks the note from
    // this value and Return restores it.
    m_defaultScale = GetObject()->GetLocalScale();
}

void ProjectCurrencyObject::Return()
{
    // Spin has no end of its own, so without this a pooled note would come back still turning.
    // Chase calls Return as its last step, since its own routine is stopped here too.
    StopAllRoutines();
    GetObject()->SetLocalScale(m_defaultScale);
    GetObject()->SetEulerAngles({});
    Super::Return();
}

void ProjectCurrencyObject::Explode(Vec3 centrePoint, float time)
{
    const Vec3 start = GetObject()->GetPosition();
    const float reach = DIST_TO_MOVE_FROM_CENTRE + Random::Range(MIN_EXTRA_DIST, MAX_EXTRA_DIST);
    // The reach lies between 1.3 and 2.1. The burst scatters notes at most 1 from the centre, so
    // they are thrown outward and never pulled in.
    const Vec3 end = centrePoint + Maths::Normalised(start - centrePoint) * reach;
    StartRoutine(
        CoroutineUtils::MoveTo(GetObject(), start, end, time, { .ease = VXEase::EaseOutCirc }));

    const Vec3 axis = Maths::Normalised(Maths::ToEuler(Random::Rotation()));
    StartRoutine(Spin(axis * Random::Range(MIN_ROT_SPEED, MAX_ROT_SPEED)));
}

Routine ProjectCurrencyObject::Spin(Vec3 degreesPerSecond)
{
    Vec3 angles = GetObject()->GetEulerAngles();
    // Runs through both the burst and the chase, until Return stops it.
    while (true) {
        co_await NextFrame();
        angles += degreesPerSecond * Time::Delta();
        GetObject()->SetEulerAngles(angles);
    }
}

void ProjectCurrencyObject::Suck(Ref<SceneObject> moneyTargetTransform)
{
    StartRoutine(Chase(moneyTargetTransform));
}

Routine ProjectCurrencyObject::Chase(Ref<SceneObject> target)
{
    co_await Seconds(Random::Range(0.0f, MAX_DELAY));

    const Ref<SceneObject> object = GetObject();
    float speed = START_SPEED;
    // A target that is destroyed during the chase ends it, and the note still goes back to its
    // pool.
    while (target) {
        // The speed rises before the first step: 1.03 units a second in the first frame, 2.04 in
        // the second.
        speed += SUCKING_SPEED_INCREASE;
        const Vec3 way = target->GetPosition() - object->GetPosition();
        const float distance = glm::length(way);
        const float step = speed * Time::Delta();
        // Stops the note from overshooting, and keeps the division below from meeting a distance
        // of zero.
        if (step >= distance) {
            TryPlayHaptics();
            break;
        }
        object->SetPosition(object->GetPosition() + way * (step / distance));
        // At distance 1 the note has 0.6 of its full size, and it shrinks towards 0.2 as it
        // arrives.
        object->SetLocalScale(
            m_defaultScale * Maths::Lerp(MIN_SCALE, 1, distance / MAX_DIST_BEFORE_SCALE));
        co_await NextFrame();
    }
    Return();
}

void ProjectCurrencyObject::TryPlayHaptics()
{
    // The time is shared by all notes, so a crowd that arrives together gives one pulse and not
    // one each.
    if (Time::Now() - s_lastHapticTime > TIME_BETWEEN_HAPTICS) {
        s_lastHapticTime = Time::Now();
        Vexmoor::TriggerHaptics(HapticType::LIGHT);
    }
}

void ProjectExplodeableBank::MoveAndUnstackCurrency(
    const Currency& currency, int64_t amount, const std::optional<MoveStruct>& moveTo)
{
    DoHaptics(HapticType::MEDIUM);
    // With the default explode time of 0.5 seconds this asks for 5 pulses, one for each tenth of a
    // second.
    Vexmoor::TriggerHapticsBurst(Maths::RoundToInt(m_explodeTime / HAPTIC_BURST_INTERVAL),
        HAPTIC_BURST_INTERVAL, HapticType::MEDIUM);

    // A pile that a cashier has filled for an hour bursts into no more notes than it shows.
    const int count = CapCurrencyAmount(AmountConversionForStack(currency, amount));
    for (int i = 0; i < count; ++i) {
        // Comes back as zero once the pile has no such unit left, and the note then bursts from
        // the bank's origin.
        const Vec3 offset = RemoveFromTop(currency);
        if (moveTo) {
            Launch(currency, offset, moveTo->target);
        }
    }
    Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().arcadeIdleCollectMoney, 1,
        ProjectAudioChannels::CHANNEL_ACTION);
}

void ProjectExplodeableBank::Launch(const Currency& currency, Vec3 offset, Ref<SceneObject> target)
{
    const Ref<CurrencyObject> unit =
        CurrencyObjectPool::Instance()->GetCurrencyObject(currency, GetObject());
    // Only this kind of unit can burst. Another kind goes straight back to the pool, and
    // MoveCurrency borrows its own for an ordinary flight.
    if (const Ref<ProjectCurrencyObject> note = unit.As<ProjectCurrencyObject>()) {
        StartRoutine(Burst(note, GetObject()->TransformPoint(offset), target));
        return;
    }
    unit->Return();
    if (m_moveConfigUnstack) {
        MoveCurrency(m_moveConfigUnstack, currency, { GetObject(), offset }, { target, {} });
    }
}

Routine ProjectExplodeableBank::Burst(
    Ref<ProjectCurrencyObject> note, Vec3 centre, Ref<SceneObject> target)
{
    // Upward only: a pile lies on the floor, which would hide half of the notes.
    Vec3 scatter = Random::InsideUnitSphere() * EXPLODE_RADIUS;
    scatter.y = std::abs(scatter.y);
    note->GetObject()->SetPosition(centre + scatter);
    note->Explode(centre, m_explodeTime);
    // As long as the throw lasts, so that the chase does not pull at a note which is still being
    // thrown.
    co_await Seconds(m_explodeTime);
    note->Suck(target);
}
