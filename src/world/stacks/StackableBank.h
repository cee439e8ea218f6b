#pragma once

#include "core/haptics/HapticType.h"
#include "world/stacks/CurrencyConfigs.h"
#include "world/stacks/CurrencyData.h"

#include <cstdint>
#include <map>
#include <optional>

namespace VXArcadeIdle {

class StackableBank;

/// The far end of a move: what units fly to or from.
struct MoveStruct {
    Ref<SceneObject> target;
    /// The far end is the stack of `other`, and not just a point.
    bool stacked = false;
    Ref<StackableBank> other {};

    /// To or from a point; none without one.
    static std::optional<MoveStruct> Through(Ref<SceneObject> point);
};

/// A place that holds amounts of currencies and shows them as a stack: a rack, a pile of notes, a
/// pair of arms. The amounts are the truth. They are balances of the game's bank, and so are saved;
/// the objects only follow them.
class StackableBank : public BaseBehaviour {
public:
    static constexpr int NO_LIMIT = -1;

    struct CurrencyStruct {
        Currency data;
        /// The units that one object stands for.
        int generateVisualEveryX = 1;
        bool visualStack = true;

        FIELDS(data, generateVisualEveryX, visualStack);
    };

    void Awake() override;
    void OnEnable() override;
    void CheckContent() const override;

    /// Stores the whole amount, even if only part of it fits. Answers false, and changes nothing,
    /// for a currency that is not accepted or whose stack is full. With `stackToStack` the new
    /// objects show only once the giver's have flown in.
    bool AddCurrency(const Currency& currency, int64_t amount,
        const std::optional<MoveStruct>& moveFrom = {}, bool stackToStack = false);
    /// All or nothing.
    bool TryRetrieveCurrency(
        const Currency& currency, int64_t amount, const std::optional<MoveStruct>& moveTo = {});
    /// All or nothing: false when this bank holds too little or `other` refuses.
    bool TransferCurrencyTo(Ref<StackableBank> other, const Currency& currency, int64_t amount);
    /// Hands over as much as `other` has room for.
    void TransferAllThatFits(Ref<StackableBank> other, const Currency& currency);

    int64_t GetCurrencyAmount(const Currency& currency) const;
    bool CanAfford(const Currency& currency, int64_t amount) const;
    /// A bank accepts nothing until it has woken.
    bool IsCurrencyAccepted(const Currency& currency) const { return FindEntry(currency); }
    bool IsCurrencyStacked(const Currency& currency) const;
    bool CanAcceptAmount(const Currency& currency, int64_t amount) const;
    /// `NO_LIMIT` when there is no bound.
    int HowMuchCanAcceptOf(const Currency& currency) const;
    bool ReachedLimit() const;

    /// Counts objects, of all currencies together, as does the limit.
    int GetNumStacked() const { return static_cast<int>(m_stackedObjects.size()); }
    virtual int GetStackLimit() const { return m_stackLimit; }
    void SetStackLimit(int limit) { m_stackLimit = limit; }
    void SetStackLimit(int limit, bool onlyVisual);
    /// Where the next object will lie.
    Vec3 GetOffset() const { return CalculateLocalOffset(); }

    const std::string& ClientId() const { return m_clientId; }
    /// Whether its amounts outlast the run.
    bool IsSaved() const { return !m_forceNewClientIdOnCreate; }
    void OverrideID(std::string newId) { m_clientId = std::move(newId); }
    std::string GetBankKey(const Currency& currency) const;

    void EnableHaptics(bool enable) { m_doHaptics = enable; }
    void EnableSFX(bool enable) { m_doSFX = enable; }

    /// Closes the gaps in the stack.
    virtual void ReStack();
    /// Takes every object away, flying ones too, and leaves the amounts.
    void ClearStack();
    /// Builds the stack anew from the amounts.
    void ForceReloadStack();
    /// Sets every amount to 0.
    void WipeBankData();
    /// Takes over a larger balance that an early version saved under its own key.
    void MigrateDataToNewKeys(const Currency& currency) const;

protected:
    /// A point that moves with an object.
    struct Anchor {
        Ref<SceneObject> object;
        Vec3 offset;
    };

    virtual Vec3 CalculateLocalOffset() const { return CalculateExtraOffset(0); }
    /// Where the object will lie that comes `extra` places after the next.
    virtual Vec3 CalculateExtraOffset(int extra) const;
    virtual void MoveAndStackCurrency(const Currency& currency, int64_t amount,
        const std::optional<MoveStruct>& moveFrom, bool stackToStack);
    virtual void MoveAndUnstackCurrency(
        const Currency& currency, int64_t amount, const std::optional<MoveStruct>& moveTo);
    /// None at the limit.
    virtual Ref<CurrencyObject> StackCurrency(const Currency& currency, Vec3 offset, bool hidden);
    /// The topmost object of that currency, for the caller to return; or none.
    virtual Ref<CurrencyObject> UnstackCurrency(const Currency& currency);
    /// The topmost object of that currency in the stack, or its end.
    std::vector<Ref<CurrencyObject>>::iterator FindMathFromTop(const Currency& currencyData);
    virtual void OnStackCleared() { }
    virtual void PlayDropCurrencySFX();

    /// Starts the flight of an object that is borrowed for it.
    void MoveCurrency(AssetRef<CurrencyMovementConfig> config, const Currency& currency,
        Anchor from, Anchor to, Callback landed = {}, float delay = 0);
    /// Takes the topmost object away, and answers where it lay.
    Vec3 RemoveFromTop(const Currency& currency);
    int64_t AmountConversionForStack(const Currency& currency, int64_t amount) const;
    int CapCurrencyAmount(int64_t amount) const;
    /// All banks together pulse at a limited pace.
    void DoHaptics(HapticType intensity = HapticType::LIGHT) const;

    AssetRef<CurrencyMovementConfig> m_moveConfigUnstack;

private:
    const CurrencyStruct* FindEntry(const Currency& currency) const;
    bool RefusesDeposit(const Currency& currency) const;
    void LoadStack();
    void Reveal(Ref<CurrencyObject> unit);
    void ReturnFlyingObjects();
    Routine Fly(AssetRef<CurrencyMovementConfig> config, Ref<CurrencyObject> unit, Anchor from,
        Anchor to, Callback landed, float delay);

    std::string m_clientId;
    std::vector<CurrencyStruct> m_acceptedCurrencies;
    /// Keeps the balances under the bare currency ids, which makes this bank's cash the player's.
    bool m_ignoreClientIdOnSave = false;
    /// For a bank made during play. It starts empty, and nothing of it is saved.
    bool m_forceNewClientIdOnCreate = false;
    int m_stackLimit = NO_LIMIT;
    bool m_stackLimitIsVisualOnly = false;
    bool m_restackOnCollect = true;
    /// Without it nothing is shown.
    AssetRef<CurrencyStackingConfig> m_stackConfig;
    AssetRef<CurrencyMovementConfig> m_moveConfigStack;
    bool m_doHaptics = false;
    bool m_doSFX = false;

    /// Bottom first.
    std::vector<Ref<CurrencyObject>> m_stackedObjects;
    std::map<Currency, int64_t> m_unsavedAmounts;
    bool m_hasWoken = false;

    float m_dropCurrencySFXPitch = 1;
    float m_dropCurrencySFXIncreasePitchTimeStamp = 0;
    float m_dropCurrencySFXDelay = 0;
    static inline float s_lastHapticTimestamp = 0;

    COMPONENT(StackableBank, BaseBehaviour, m_clientId, m_acceptedCurrencies,
        m_ignoreClientIdOnSave, m_forceNewClientIdOnCreate, m_stackLimit, m_stackLimitIsVisualOnly,
        m_restackOnCollect, m_stackConfig, m_moveConfigStack, m_moveConfigUnstack, m_doHaptics,
        m_doSFX);
};

} // namespace VXArcadeIdle
