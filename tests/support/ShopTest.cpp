/*
 * Opens the shipped shop past its tutorial and moves the player through it, by joystick, by a raw
 * finger drag or by placing them directly. Tuning has to be rewritten before OpenShop, while the
 * lookups and Cash need the game that it opens.
 */
#include "support/ShopTest.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "framework/bank/BaseBank.h"
#include "support/Finger.h"
#include "support/Joystick.h"

#include <fstream>
#include <regex>

namespace {

Ref<VXGameCore::BaseBank> GameBank()
{
    return VXCore::Zuvadiri::GameCore()->Bank().BaseBank();
}

} // namespace

void ShopTest::OpenShop(int64_t cash)
{
    Boot();
    for (const char* stage : { "INITIAL_CUSTOMERS", "MINIGAME_CUSTOMER" }) {
        Vexmoor::SetBool("ftue_complete", true, stage);
    }
    OpenGame();
    // Overridden only once the game is open, so that this amount replaces whatever the bank
    // loaded.
    GameBank()->OverrideMoney(cash);
    Step();
}

void ShopTest::KeepCustomersAway() const
{
    Retune(R"("baseCustomers": \d+)", R"("baseCustomers": -100)");
}

void ShopTest::Retune(const std::string& pattern, const std::string& replacement) const
{
    constexpr std::string_view FILE = "FirebaseConfigs/ZindleGameSettings.json";
    std::ifstream shipped(*Assets::LocateFolder() / FILE);
    const std::string settings(std::istreambuf_iterator<char>(shipped), {});
    // Every match is replaced, and without a match the text is written unchanged. The replacement
    // may use groups of the pattern, as in "$1".
    WriteAsset(FILE, std::regex_replace(settings, std::regex(pattern), replacement));
}

Ref<SceneObject> ShopTest::Find(std::string_view path)
{
    return Scenes::FindObject("Shop")->Find(path);
}

Ref<VXArcadeIdle::StackableBank> ShopTest::BankOf(std::string_view path)
{
    // Inactive objects count too, so a bank that is still switched off is found.
    return Find(path)->GetComponentInChildren<VXArcadeIdle::StackableBank>(Inactive::INCLUDE);
}

VXArcadeIdle::Currency ShopTest::Goods(std::string_view name)
{
    return Assets::Load<VXArcadeIdle::CurrencyData>("Configs/Shop/" + std::string(name));
}

int64_t ShopTest::Cash()
{
    return GameBank()->FetchCurrentMoney();
}

bool ShopTest::WalkTo(Vec3 place)
{
    return Joystick(Find("Player"), Find("PlayerCamera")).WalkTo(place, 10);
}

void ShopTest::StandOn(std::string_view path, float seconds)
{
    // The position is set directly, so nothing in between can block the way as it can for WalkTo.
    Find("Player")->SetPosition(Find(path)->GetPosition());
    StepSeconds(seconds);
}

float ShopTest::WalkByDrag(float seconds)
{
    const Vec3 start = Find("Player")->GetPosition();
    Finger finger;
    // On a screen of 540 x 960 the finger lands at (270, 288) and drags 192 up, to (270, 480).
    const Vec2 screen(Engine::Get().GetScreenSize());
    finger.Press(screen * Vec2(0.5f, 0.3f));
    finger.DragBy({ 0, screen.y * 0.2f }, 10);
    StepSeconds(seconds);
    finger.Release();
    // This is the straight line from start to end, so a detour counts for less than its length.
    return glm::length(Find("Player")->GetPosition() - start);
}
