/*
 * Holds amounts of several currencies and shows them as a pile of pooled units. Amounts live in
 * the game bank under a key for each currency, or in memory for banks that take a new id on
 * creation. Deposits and withdrawals settle the amount first and only then change the pile, so a
 * flight that is cut short costs no money. The pile is one list from bottom to top, shared by all
 * kinds; a flying unit is a separate object, and the resting one stays hidden until it lands.
 * Awake has to run before the bank recognises its currencies.
 */
#include "world/stacks/StackableBank.h"

#include "core/facade/AudioAccess.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Time.h"
#include "framework/bank/BaseBank.h"
#include "world/stacks/CurrencyObjectPool.h"

#include <algorithm>
#include <set>

namespace VXArcadeIdle {
namespace {

constexpr std::string_view OLD_SIMPLE_BANK_KEY = "simple_bank_money";
constexpr std::string_view SIMPLE_BANK_KEY = "simple_bank_money_core";

constexpr float MIN_HAPTIC_TIME = 0.05f;
constexpr float DROP_CURRENCY_SFX_MIN_PITCH = 1;
constexpr float DROP_CURRENCY_SFX_MAX_PITCH = 2.5f;
constexpr float DROP_CURRENCY_SFX_INCREASE_PITCH = 0.025f;
constexpr float DROP_CURRENCY_SFX_INCREASE_PITCH_TIME = 0.75f;
constexpr float DROP_CURRENCY_SFX_DELAY = 0.075f;

constexpr float LANDING_BOUNCE = 0.35f;
constexpr float LANDING_BOUNCE_TIME = 0.2f;

Ref<VXGameCore::BaseBank> GameBank()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
}

/// The delay of a batch's next unit, given that of the one before.
float CalculateDelayLerp(const CurrencyMovementConfig& config, float previousDelay)
{
    // With a duration of 4 and gaps from 0.05 to 0, the first unit waits 0.05 seconds; one that
    // follows a delay of 2 waits 2.025.
    const float budget = config.delayOnMultiDuration - previousDelay;
    const float gap = Maths::Lerp(config.delayOnMultiEnd, config.delayOnMultiStart,
        Maths::Divide(budget, config.delayOnMultiDuration));
    // A negative gap would send a later unit off before an earlier one.
    return previousDelay + std::max(gap, 0.0f);
}

} // namespace

std::optional<MoveStruct> MoveStruct::Through(Ref<SceneObject> point)
{
    // No point means no flight: the caller passes the empty result on, and the amount changes
    // without one.
    return point ? std::optional(MoveStruct { point }) : std::nullopt;
}

void StackableBank::Awake()
{
    // Has to come first. FindEntry finds nothing until this is set, so the loop below would skip
    // the migration and LoadStack would show an empty pile.
    m_hasWoken = true;
    if (m_forceNewClientIdOnCreate) {
        m_clientId = std::to_string(GetObject()->GetInstanceId());
    }
    for (const CurrencyStruct& entry : m_acceptedCurrencies) {
        CurrencyObjectPool::Instance()->TryToCreatePool(entry.data);
        if (IsCurrencyStacked(entry.data)) {
            MigrateDataToNewKeys(entry.data);
        }
    }
    // Comes after the migration, so that amounts brought over from the old key are shown too.
    LoadStack();
}

void StackableBank::OnEnable()
{
    // Switching off ended the flights, and with them the landings that would have shown these.
    ReturnFlyingObjects();
    for (const Ref<CurrencyObject>& unit : m_stackedObjects) {
        unit->GetObject()->SetActive(true);
    }
}

void StackableBank::CheckContent() const
{
    if (m_clientId.empty() && !m_ignoreClientIdOnSave && !m_forceNewClientIdOnCreate) {
        throw ContentError("a saved bank needs a clientId, or its cash would be the player's");
    }
    std::set<std::string> kinds;
    for (const CurrencyStruct& entry : m_acceptedCurrencies) {
        // Kinds are told apart by clientID, both among the pools and when a unit is sought in the
        // pile, so two entries with the same one would be mixed up.
        if (!entry.data || !kinds.insert(entry.data->clientID).second) {
            throw ContentError("an accepted currency is missing, or listed twice");
        }
    }
}

// Amounts.

std::string StackableBank::GetBankKey(const Currency& currency) const
{
    // The parts are joined without a separator: clientId "till" and currencyID "gun" give
    // "tillgun".
    return m_ignoreClientIdOnSave ? currency->currencyID : m_clientId + currency->currencyID;
}

const StackableBank::CurrencyStruct* StackableBank::FindEntry(const Currency& currency) const
{
    const auto entry = std::ranges::find(m_acceptedCurrencies, currency, &CurrencyStruct::data);
    // Null before Awake as well as for an unlisted currency. The pointer leads into the list of
    // entries and lasts only while that list is unchanged.
    return m_hasWoken && entry != m_acceptedCurrencies.end() ? &*entry : nullptr;
}

bool StackableBank::IsCurrencyStacked(const Currency& currency) const
{
    const CurrencyStruct* entry = FindEntry(currency);
    return entry && entry->visualStack && m_stackConfig;
}

int64_t StackableBank::GetCurrencyAmount(const Currency& currency) const
{
    if (!IsCurrencyAccepted(currency)) {
        return 0;
    }
    // These banks never touch the saved balance. A currency that was never added has no entry and
    // counts as zero.
    if (m_forceNewClientIdOnCreate) {
        const auto amount = m_unsavedAmounts.find(currency);
        return amount != m_unsavedAmounts.end() ? amount->second : 0;
    }
    return GameBank()->FetchCurrentMoney(GetBankKey(currency));
}

bool StackableBank::CanAfford(const Currency& currency, int64_t amount) const
{
    return IsCurrencyAccepted(currency) && GetCurrencyAmount(currency) >= amount;
}

int StackableBank::HowMuchCanAcceptOf(const Currency& currency) const
{
    if (GetStackLimit() < 0 || m_stackLimitIsVisualOnly || !IsCurrencyStacked(currency)) {
        return NO_LIMIT;
    }
    // Room is counted in visible units of all kinds together: with a limit of 10 and 7 units lying
    // there, 3 more fit, whichever currency they belong to.
    return std::max(GetStackLimit() - GetNumStacked(), 0);
}

bool StackableBank::CanAcceptAmount(const Currency& currency, int64_t amount) const
{
    const int room = HowMuchCanAcceptOf(currency);
    // NO_LIMIT is a marker and not a number of places, so it is tested before the comparison.
    return room == NO_LIMIT || room >= amount;
}

bool StackableBank::ReachedLimit() const
{
    return !m_stackLimitIsVisualOnly && GetStackLimit() > 0 && GetNumStacked() >= GetStackLimit();
}

void StackableBank::SetStackLimit(int limit, bool onlyVisual)
{
    m_stackLimit = limit;
    m_stackLimitIsVisualOnly = onlyVisual;
}

bool StackableBank::RefusesDeposit(const Currency& currency) const
{
    // Asks only whether the pile is full already, not whether a whole amount would fit;
    // CanAcceptAmount answers that.
    return !IsCurrencyAccepted(currency) || (IsCurrencyStacked(currency) && ReachedLimit());
}

bool StackableBank::AddCurrency(const Currency& currency, int64_t amount,
    const std::optional<MoveStruct>& moveFrom, bool stackToStack)
{
    // Zero is allowed and succeeds without adding anything.
    if (amount < 0 || RefusesDeposit(currency)) {
        return false;
    }
    if (m_forceNewClientIdOnCreate) {
        // Stops at the largest value where a plain sum would overflow.
        m_unsavedAmounts[currency] = Maths::SaturatingAdd(GetCurrencyAmount(currency), amount);
    } else {
        GameBank()->AddMoney(amount, "Add to stack", "collect", GetBankKey(currency));
    }
    MoveAndStackCurrency(currency, amount, moveFrom, stackToStack);
    return true;
}

bool StackableBank::TryRetrieveCurrency(
    const Currency& currency, int64_t amount, const std::optional<MoveStruct>& moveTo)
{
    if (amount < 0 || !CanAfford(currency, amount)) {
        return false;
    }
    if (m_forceNewClientIdOnCreate) {
        // Cannot go below zero, since CanAfford has just compared the same amount.
        m_unsavedAmounts[currency] -= amount;
    } else if (!GameBank()->Purchase(amount, "Remove from stack", GetBankKey(currency))) {
        // When the game bank declines, the pile is left as it was.
        return false;
    }
    MoveAndUnstackCurrency(currency, amount, moveTo);
    return true;
}

bool StackableBank::TransferCurrencyTo(
    Ref<StackableBank> other, const Currency& currency, int64_t amount)
{
    const MoveStruct moveTo { other->GetObject(), other->IsCurrencyStacked(currency), other };
    // The order matters. The other bank is asked first, so nothing is taken that it would refuse.
    // Taking comes before adding, because the flights aim at the places above its present pile: if
    // it holds 4 units, three arrivals aim at places 4, 5 and 6, which AddCurrency then fills.
    // This bank flies the units, so the other one gets no source and only hides its new units for
    // a while.
    return !other->RefusesDeposit(currency) && TryRetrieveCurrency(currency, amount, moveTo)
        && other->AddCurrency(currency, amount, {}, true);
}

void StackableBank::TransferAllThatFits(Ref<StackableBank> other, const Currency& currency)
{
    const int64_t held = GetCurrencyAmount(currency);
    // Holding 12 with room for 5 moves 5. A bank without a limit accepts the full amount here, so
    // NO_LIMIT is never used as an amount.
    const int64_t amount =
        other->CanAcceptAmount(currency, held) ? held : other->HowMuchCanAcceptOf(currency);
    if (amount > 0) {
        TransferCurrencyTo(other, currency, amount);
    }
}

void StackableBank::WipeBankData()
{
    m_unsavedAmounts.clear();
    // Banks with a new id have nothing saved to overwrite; clearing the map was enough.
    if (!m_forceNewClientIdOnCreate) {
        for (const CurrencyStruct& entry : m_acceptedCurrencies) {
            GameBank()->OverrideMoney(0, GetBankKey(entry.data));
        }
    }
    ClearStack();
}

void StackableBank::MigrateDataToNewKeys(const Currency& currency) const
{
    const std::string key = GetBankKey(currency);
    const int64_t old = Vexmoor::GetLong(OLD_SIMPLE_BANK_KEY, 0, key);
    // Only a larger old amount is taken over: an old 30 replaces 10 but leaves 50 alone.
    if (!m_forceNewClientIdOnCreate && GameBank()->FetchCurrentMoney(key) < old) {
        // Written before the old key is cleared, so that the amount is at no moment missing from
        // both.
        Vexmoor::SetLong(SIMPLE_BANK_KEY, old, key);
        Vexmoor::SetLong(OLD_SIMPLE_BANK_KEY, 0, key);
    }
}

// The stack.

Vec3 StackableBank::CalculateExtraOffset(int extra) const
{
    // Counts from the first free place: with 4 units in the pile, an extra of 0 gives place 4.
    return m_stackConfig ? m_stackConfig->GetOffset(GetNumStacked() + extra) : Vec3();
}

int64_t StackableBank::AmountConversionForStack(const Currency& currency, int64_t amount) const
{
    if (amount <= 0 || !IsCurrencyStacked(currency)) {
        return amount;
    }
    // With one visual for every 10, an amount of 25 shows 2 units, and 4 still shows 1, so a small
    // deposit is not invisible. The entry exists, as IsCurrencyStacked has just found it.
    return std::max<int64_t>(amount / std::max(FindEntry(currency)->generateVisualEveryX, 1), 1);
}

int StackableBank::CapCurrencyAmount(int64_t amount) const
{
    // An amount may be larger than an int holds, so it is clamped before it is compared with the
    // limit. A negative limit means none.
    const int count = Maths::Saturate<int>(amount);
    return GetStackLimit() < 0 ? count : std::min(count, GetStackLimit());
}

Ref<CurrencyObject> StackableBank::StackCurrency(const Currency& currency, Vec3 offset, bool hidden)
{
    // The last guard on the pile's size, across all kinds. Callers have to cope with the null that
    // it gives.
    if (GetStackLimit() >= 0 && GetNumStacked() >= GetStackLimit()) {
        return {};
    }
    const Ref<CurrencyObject> unit =
        CurrencyObjectPool::Instance()->GetCurrencyObject(currency, GetObject());
    const Ref<SceneObject> object = unit->GetObject();
    object->SetLocalPosition(offset);
    object->SetLocalEulerAngles(m_moveConfigStack ? m_moveConfigStack->startLocalRotation : Vec3());
    object->SetActive(!hidden);
    // New units go to the end, which makes the end of the list the top of the pile.
    m_stackedObjects.push_back(unit);
    return unit;
}

Ref<CurrencyObject> StackableBank::UnstackCurrency(const Currency& currency)
{
    const auto top = FindMathFromTop(currency);
    if (top == m_stackedObjects.end()) {
        return {};
    }
    const Ref<CurrencyObject> unit = *top;
    m_stackedObjects.erase(top);
    return unit;
}

std::vector<Ref<CurrencyObject>>::iterator StackableBank::FindMathFromTop(
    const Currency& currencyData)
{
    const auto top = std::find_if(m_stackedObjects.rbegin(), m_stackedObjects.rend(),
        [&](auto unit) { return unit->GetCurrencyData()->clientID == currencyData->clientID; });
    // A reverse iterator's base lies one element further on, hence the step. In cash, gun, cash,
    // gun the topmost cash is at index 2; its plain base would be 3, and the gun there would be
    // erased.
    return top == m_stackedObjects.rend() ? m_stackedObjects.end() : std::next(top).base();
}

Vec3 StackableBank::RemoveFromTop(const Currency& currency)
{
    const Ref<CurrencyObject> unit =
        IsCurrencyStacked(currency) ? UnstackCurrency(currency) : nullptr;
    if (!unit) {
        return {};
    }
    // Measured while the unit still lies in the pile, before the pool has it back. The result is
    // in the bank's space, so a flight can start from it even if the bank moves.
    const Vec3 offset = GetObject()->InverseTransformPoint(unit->GetObject()->GetPosition());
    unit->Return();
    return offset;
}

void StackableBank::ReStack()
{
    // Closes the gap that is left when a unit is taken from below others of another kind. The
    // config is read only if units lie here, so an empty pile needs none.
    for (int i = 0; i < GetNumStacked(); ++i) {
        m_stackedObjects[i]->GetObject()->SetLocalPosition(m_stackConfig->GetOffset(i));
    }
}

void StackableBank::LoadStack()
{
    for (const CurrencyStruct& entry : m_acceptedCurrencies) {
        if (!IsCurrencyStacked(entry.data)) {
            continue;
        }
        const int64_t count = AmountConversionForStack(entry.data, GetCurrencyAmount(entry.data));
        // Each kind is capped by itself, and StackCurrency holds the total to the limit: with a
        // limit of 10, 8 cash and 6 guns show as 8 and 2.
        for (int i = 0; i < CapCurrencyAmount(count); ++i) {
            StackCurrency(entry.data, CalculateLocalOffset(), false);
        }
    }
}

void StackableBank::ClearStack()
{
    // Flights have to stop before their units go back, or they would go on moving objects that the
    // pool may lend out again.
    StopAllRoutines();
    // The list is emptied before the first Return, so nothing reached from there can change the
    // list that is being walked.
    for (const Ref<CurrencyObject>& unit : std::exchange(m_stackedObjects, {})) {
        unit->Return();
    }
    ReturnFlyingObjects();
    OnStackCleared();
}

void StackableBank::ForceReloadStack()
{
    ClearStack();
    LoadStack();
    ReStack();
}

// Flights.

void StackableBank::MoveAndStackCurrency(const Currency& currency, int64_t amount,
    const std::optional<MoveStruct>& moveFrom, bool stackToStack)
{
    const bool isStacked = IsCurrencyStacked(currency);
    // An inactive bank starts no flights. Its new units must then be visible at once, because no
    // landing would reveal them.
    const bool fliesIn = moveFrom && m_moveConfigStack && GetObject()->IsActiveInHierarchy();
    // The units come in on the other bank's flights, so this one waits for a set time instead of
    // for a landing.
    const bool showsLater = stackToStack && m_moveConfigStack;
    if (!isStacked && !fliesIn) {
        return;
    }
    const int count = CapCurrencyAmount(AmountConversionForStack(currency, amount));
    float delay = 0;
    for (int i = 0; i < count; ++i) {
        // Has to be taken before StackCurrency adds the unit and so moves the next free place.
        const Vec3 offset = CalculateLocalOffset();
        // Null for a currency without a pile or when the pile is full. The flight still takes
        // place, and Reveal accepts the null.
        const Ref<CurrencyObject> unit =
            isStacked ? StackCurrency(currency, offset, fliesIn || showsLater) : nullptr;
        const Callback reveal = Bind(this, [this, unit] { Reveal(unit); });
        if (fliesIn) {
            delay = CalculateDelayLerp(*m_moveConfigStack, delay);
            const Vec3 from = moveFrom->stacked ? moveFrom->other->CalculateExtraOffset(i) : Vec3();
            MoveCurrency(m_moveConfigStack, currency, { moveFrom->target, from },
                { GetObject(), offset }, reveal, delay);
        } else if (showsLater) {
            // With a flight time of 1 and a gap of 0.05, the third unit shows after 1.1 seconds.
            Vexmoor::Invoke(reveal,
                m_moveConfigStack->time
                    + m_moveConfigStack->delayOnMultiStart * static_cast<float>(i));
        }
    }
    ReStack();
}

void StackableBank::MoveAndUnstackCurrency(
    const Currency& currency, int64_t amount, const std::optional<MoveStruct>& moveTo)
{
    const bool fliesOut = moveTo && m_moveConfigUnstack;
    if (!IsCurrencyStacked(currency) && !fliesOut) {
        return;
    }
    float delay = 0;
    for (int i = 0; i < CapCurrencyAmount(amount); ++i) {
        const Vec3 from = RemoveFromTop(currency);
        if (fliesOut) {
            delay = CalculateDelayLerp(*m_moveConfigUnstack, delay);
            // The other pile has not grown yet, so each unit of the batch aims at a place of its
            // own above it.
            const Vec3 to = moveTo->stacked ? moveTo->other->CalculateExtraOffset(i) : Vec3();
            MoveCurrency(m_moveConfigUnstack, currency, { GetObject(), from },
                { moveTo->target, to }, {}, delay);
            DoHaptics();
        }
    }
    // Without this, gaps stay until the next deposit lays the pile out again.
    if (m_restackOnCollect) {
        ReStack();
    }
}

void StackableBank::Reveal(Ref<CurrencyObject> unit)
{
    // It may have been taken on, or gone back to the pool, while it was on its way.
    if (unit && std::ranges::find(m_stackedObjects, unit) != m_stackedObjects.end()) {
        unit->GetObject()->SetActive(true);
        Tweens::PunchScale(unit->GetObject(), Vec3(LANDING_BOUNCE), LANDING_BOUNCE_TIME, 1);
    }
    // Felt at each landing, even when no resting unit was there to show.
    DoHaptics();
}

void StackableBank::MoveCurrency(AssetRef<CurrencyMovementConfig> config, const Currency& currency,
    Anchor from, Anchor to, Callback landed, float delay)
{
    // On an inactive bank nothing flies and the landing callback is never called, so a caller that
    // hides a unit has to check this first.
    if (GetObject()->IsActiveInHierarchy()) {
        const Ref<CurrencyObject> unit =
            CurrencyObjectPool::Instance()->GetCurrencyObject(currency, GetObject());
        StartRoutine(Fly(std::move(config), unit, from, to, std::move(landed), delay));
    }
}

Routine StackableBank::Fly(AssetRef<CurrencyMovementConfig> config, Ref<CurrencyObject> unit,
    Anchor from, Anchor to, Callback landed, float delay)
{
    const Ref<SceneObject> object = unit->GetObject();
    // Both rotations are fixed here, before the delay, unlike the positions, which are worked out
    // anew in each frame.
    const Quat fromRotation = from.object->GetRotation() * Maths::Euler(config->startLocalRotation);
    const Quat toRotation = to.object->GetRotation() * Maths::Euler(config->endLocalRotation);
    const Vec3 arcScales = config->DrawArcScales();
    // Placed before the wait, so that a delayed unit rests at its source and not where the pool
    // left it.
    object->SetPosition(from.object->TransformPoint(from.offset));
    object->SetRotation(fromRotation);
    if (delay > 0) {
        co_await Seconds(delay);
    }

    // Both ends are followed as they move; a customer at either may leave the shop meanwhile.
    for (float timer = 0; timer < config->time && from.object && to.object;) {
        // The loop is entered only if the time is above zero, so this never divides by zero; a
        // flight of no length lands at once.
        const float progress = timer / config->time;
        const Vec3 straight = Maths::Lerp(from.object->TransformPoint(from.offset),
            to.object->TransformPoint(to.offset), Eased(config->ease, progress));
        // The arc is added in world axes, on top of the eased line, but follows the plain
        // progress.
        object->SetPosition(straight + arcScales * config->GetArc(progress));
        object->SetRotation(
            Maths::Lerp(fromRotation, toRotation, Eased(config->easeRotation, progress)));
        timer += Time::Delta();
        co_await NextFrame();
    }

    if (m_doSFX) {
        PlayDropCurrencySFX();
    }
    // The flying unit goes before the callback shows the resting one in its place. This also runs
    // when either end has vanished, so a hidden unit is not left waiting.
    unit->Return();
    CallIfSet(landed);
}

void StackableBank::ReturnFlyingObjects()
{
    for (const Ref<SceneObject>& child : GetObject()->GetChildren()) {
        const Ref<CurrencyObject> unit = child->GetComponent<CurrencyObject>();
        // Flying units are children of the bank as well; being absent from the pile is what tells
        // them apart.
        if (unit && std::ranges::find(m_stackedObjects, unit) == m_stackedObjects.end()) {
            unit->Return();
        }
    }
}

// Sound and touch.

void StackableBank::PlayDropCurrencySFX()
{
    const float now = Time::Now();
    // Measured from the last landing, heard or not, so the pitch falls back only after a pause of
    // 0.75 seconds.
    if (now - m_dropCurrencySFXIncreasePitchTimeStamp >= DROP_CURRENCY_SFX_INCREASE_PITCH_TIME) {
        m_dropCurrencySFXPitch = DROP_CURRENCY_SFX_MIN_PITCH;
    }
    // The field holds the time of the last sound played. Landings within 0.075 seconds of it are
    // silent and do not raise the pitch.
    if (now - m_dropCurrencySFXDelay >= DROP_CURRENCY_SFX_DELAY) {
        Vexmoor::PlayOneShotSFX(VXCore::Zuvadiri::Audio()->AudioSoundList().dropCurrency, 1,
            VXCore::AudioManager::CHANNEL_SFX, m_dropCurrencySFXPitch);
        // Climbs 1, 1.025, 1.05 and so on, and stays at 2.5 after 60 steps.
        m_dropCurrencySFXPitch = std::min(
            m_dropCurrencySFXPitch + DROP_CURRENCY_SFX_INCREASE_PITCH, DROP_CURRENCY_SFX_MAX_PITCH);
        m_dropCurrencySFXDelay = now;
    }
    // Set for silent landings too, or a dense stream could not be told from a pause.
    m_dropCurrencySFXIncreasePitchTimeStamp = now;
}

void StackableBank::DoHaptics(HapticType intensity) const
{
    // A batch taken out within one frame calls this for each unit, but only the first call gets
    // through.
    if (m_doHaptics && Time::Now() - s_lastHapticTimestamp >= MIN_HAPTIC_TIME) {
        s_lastHapticTimestamp = Time::Now();
        Vexmoor::TriggerHaptics(intensity);
    }
}

} // namespace VXArcadeIdle
