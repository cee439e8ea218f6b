/*
 * Checks how banks of goods and cash keep their balances, the objects that show them and their
 * saved amounts in step. The fixture starts a game before each test and loads the three
 * currencies, then tests build banks from prefabs and move amounts between them. A transfer
 * changes both balances at once, while the objects that show it fly over afterwards, so tests
 * compare amounts straight away and step time before counting what has landed.
 */
#include "core/facade/Vexmoor.h"
#include "support/GameTest.h"
#include "world/stacks/WeaponStackableBank.h"

#include <fmt/format.h>

using namespace VXArcadeIdle;

namespace {

class StackableBankTest : public GameTest {
protected:
    void SetUp() override
    {
        StartGame();
        m_gun = Assets::Load<CurrencyData>("Configs/Shop/Gun");
        m_ammo = Assets::Load<CurrencyData>("Configs/Shop/Ammo");
        m_cash = Assets::Load<CurrencyData>("Configs/Shop/Cash");
    }

    /// Arms that hold four goods, and cash unseen.
    Ref<WeaponStackableBank> MakeArms(std::string_view id, bool isMadeInPlay = false)
    {
        // The id names both the prefab and the bank's saved balance, so two banks in one test need
        // different ids.
        const std::string path = fmt::format("Prefabs/{}", id);
        // Doubled braces come out of fmt as single ones, and the bool prints as true or false,
        // which JSON reads as it stands.
        WriteAsset(path + ".json",
            fmt::format(R"({{ "template": "Prefabs/Shop/Goods/Armful",
            "components": {{ "WeaponStackableBank": {{
                "clientId": "{}", "forceNewClientIdOnCreate": {}, "stackLimit": 4,
                "acceptedCurrencies": [{{ "data": "Configs/Shop/Gun" }},
                    {{ "data": "Configs/Shop/Ammo" }},
                    {{ "data": "Configs/Shop/Cash", "visualStack": false }}] }} }} }})",
                id, isMadeInPlay));
        return Template<WeaponStackableBank>(path).Instantiate();
    }

    static Ref<StackableBank> MakePile()
    {
        // A pile takes cash and shows it as notes, but refuses guns.
        return Template<StackableBank>("Prefabs/Shop/Stations/Notes").Instantiate();
    }

    static size_t CountVisible(Ref<Component> holder)
    {
        // Goods in flight count towards the bank they left until they land.
        return holder->GetComponentsInChildren<CurrencyObject>().size();
    }

    Currency m_gun;
    Currency m_ammo;
    Currency m_cash;
};

TEST_F(StackableBankTest, ARefusedTransferMovesNothing)
{
    const auto from = MakeArms("from");
    const auto to = MakeArms("to");
    from->AddCurrency(m_gun, 3);
    to->AddCurrency(m_ammo, 4);

    EXPECT_FALSE(from->TransferCurrencyTo(to, m_gun, 1)) << "full";
    EXPECT_FALSE(from->TransferCurrencyTo(MakePile(), m_gun, 1)) << "not accepted";
    // With the ammo gone there is room for four, so only asking for 4 of the 3 guns held can cause
    // the next refusal.
    to->WipeBankData();
    EXPECT_FALSE(from->TransferCurrencyTo(to, m_gun, 4)) << "too few";
    EXPECT_FALSE(from->TransferCurrencyTo(to, m_gun, -1));

    EXPECT_EQ(from->GetCurrencyAmount(m_gun), 3);
    EXPECT_EQ(from->GetNumStacked(), 3);
    EXPECT_EQ(to->GetCurrencyAmount(m_gun), 0);
}

TEST_F(StackableBankTest, FullArmsStillTakeMoney)
{
    const auto arms = MakeArms("arms");
    const auto pile = MakePile();
    arms->AddCurrency(m_gun, 4);
    pile->AddCurrency(m_cash, 100000);
    EXPECT_EQ(pile->GetNumStacked(), pile->GetStackLimit());

    // Four guns fill the arms, but cash is not stacked there and so needs no holder.
    pile->TransferAllThatFits(arms, m_cash);
    EXPECT_EQ(arms->GetCurrencyAmount(m_cash), 100000);
    EXPECT_EQ(pile->GetCurrencyAmount(m_cash), 0);
    EXPECT_EQ(CountVisible(pile), pile->GetStackLimit()) << "the notes in the air";
    StepSeconds(3);
    EXPECT_EQ(CountVisible(pile), 0);
}

TEST_F(StackableBankTest, TheLimitKeepsToTheHoldersAndRoomIsNeverNegative)
{
    const auto arms = MakeArms("arms");
    arms->SetStackLimit(99);
    EXPECT_EQ(arms->HowMuchCanAcceptOf(m_gun), arms->GetMaxVisuals());

    arms->AddCurrency(m_gun, 3);
    // Three guns over a limit of two would give a room of -1, which has to read as 0.
    arms->SetStackLimit(2);
    EXPECT_EQ(arms->HowMuchCanAcceptOf(m_gun), 0);
    EXPECT_EQ(arms->HowMuchCanAcceptOf(m_cash), StackableBank::NO_LIMIT);
}

TEST_F(StackableBankTest, AFreedHolderIsTheNextToFill)
{
    const auto arms = MakeArms("arms");
    for (const Currency& goods : { m_gun, m_ammo, m_gun }) {
        arms->AddCurrency(goods, 1);
    }
    // Gun, ammo and gun fill holders 0, 1 and 2. Taking the ammo frees 1, which must come before
    // the still unused 3.
    arms->TryRetrieveCurrency(m_ammo, 1);
    EXPECT_EQ(arms->GetFreeWeaponHolder(), arms->WeaponHolders()[1]);

    arms->ForceReloadStack();
    EXPECT_EQ(arms->OccupiedHolderCount(), 2);
    EXPECT_EQ(CountVisible(arms), 2);
}

TEST_F(StackableBankTest, GoodsTakenOnBeforeTheyLandLeaveNoGhost)
{
    const auto from = MakeArms("from");
    const auto to = MakeArms("to");
    from->AddCurrency(m_gun, 2);
    from->TransferCurrencyTo(to, m_gun, 2);
    EXPECT_EQ(CountVisible(to), 0);

    // One of the two guns is spent while both are in the air, so just one may appear on landing.
    to->TryRetrieveCurrency(m_gun, 1);
    StepSeconds(1);
    EXPECT_EQ(CountVisible(to), 1);
    EXPECT_EQ(CountVisible(from), 0);
    const auto pool = Scenes::FindObject("VXArcadeIdle::CurrencyObjectPool");
    EXPECT_TRUE(pool->GetComponentsInChildren<CurrencyObject>().empty());
}

TEST_F(StackableBankTest, FlightsOutliveTheirTargetAndDoNotHangAfterASwitchOff)
{
    const auto from = MakeArms("from");
    const auto customer = MakeArms("customer", true);
    from->AddCurrency(m_gun, 3);
    from->TransferCurrencyTo(customer, m_gun, 1);
    // The gun is still on its way when its target goes; the two left behind must stay untouched.
    customer->GetObject()->Destroy();
    StepSeconds(1);
    EXPECT_EQ(CountVisible(from), 2);

    from->TransferCurrencyTo(MakeArms("to"), m_gun, 1);
    Step(5);
    // Switching off cuts the second flight short, and the gun in the air must not reappear beside
    // the one still held.
    from->GetObject()->SetActive(false);
    from->GetObject()->SetActive(true);
    EXPECT_EQ(CountVisible(from), 1);
}

TEST_F(StackableBankTest, ABankMadeInPlaySavesNothing)
{
    const auto customer = MakeArms("customer", true);
    customer->AddCurrency(m_gun, 2);
    EXPECT_EQ(customer->GetCurrencyAmount(m_gun), 2);
    // The -1 is the fallback for a key with no entry, so getting it back shows that the 2 guns
    // were never saved.
    EXPECT_EQ(Vexmoor::GetLong("simple_bank_money_core", -1, customer->GetBankKey(m_gun)), -1);
}

TEST_F(StackableBankTest, ALargerBalanceUnderTheOldKeyIsTakenOverOnce)
{
    // Written before the bank exists, since the bank takes the balance over as it is made.
    Vexmoor::SetLong("simple_bank_money", 3, "old_gun");
    EXPECT_EQ(MakeArms("old")->GetNumStacked(), 3);
    // Reading 0 rather than the fallback -1 shows that the old entry is kept but emptied, leaving
    // nothing to take over again.
    EXPECT_EQ(Vexmoor::GetLong("simple_bank_money", -1, "old_gun"), 0);
}

TEST_F(StackableBankTest, TheGridFillsRowsThenLayers)
{
    const auto grid = Assets::Load<CurrencyStackingConfig>("Configs/Shop/NotePile");
    // Item 5 has moved along x and z at height 0; item 13 is back at z 0, one layer of 0.23 up.
    EXPECT_THAT(grid->GetOffset(5), IsNear(Vec3(0.62f, 0, 0.76f), 1e-5f));
    EXPECT_THAT(grid->GetOffset(13), IsNear(Vec3(0.62f, 0.23f, 0), 1e-5f));
}

} // namespace
