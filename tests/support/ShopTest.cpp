#include "support/ShopTest.h"

#include "core/facade/GameCoreAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/base/Time.h"
#include "framework/bank/BaseBank.h"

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
    GameBank()->OverrideMoney(cash);
    Step();
}

void ShopTest::KeepCustomersAway() const
{
    constexpr std::string_view FILE = "FirebaseConfigs/ZindleGameSettings.json";
    std::ifstream shipped(*Assets::LocateFolder() / FILE);
    const std::string settings(std::istreambuf_iterator<char>(shipped), {});
    WriteAsset(FILE,
        std::regex_replace(
            settings, std::regex(R"("baseCustomers": \d+)"), R"("baseCustomers": -100)"));
}

Ref<SceneObject> ShopTest::Find(std::string_view path)
{
    return Scenes::FindObject("Shop")->Find(path);
}

Ref<VXArcadeIdle::StackableBank> ShopTest::BankOf(std::string_view path)
{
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
    constexpr float NEAR_ENOUGH = 0.25f;
    const Vec2 screen(Engine::Get().GetScreenSize());
    const Vec2 thumb = screen * Vec2(0.5f, 0.25f);
    const Quat toView = Maths::Euler(0, -Find("PlayerCamera")->GetEulerAngles().y, 0);
    const auto way = [&] {
        return Maths::ProjectOnPlane(place - Find("Player")->GetPosition(), Maths::UP);
    };

    m_finger.Press(thumb);
    for (const float limit = Time::Now() + 10;
        glm::length(way()) > NEAR_ENOUGH && Time::Now() < limit;) {
        const Vec3 heading = toView * Maths::Normalised(way());
        m_finger.DragTo(thumb + Vec2(heading.x, heading.z) * screen.x * 0.1f);
    }
    const bool hasArrived = glm::length(way()) <= NEAR_ENOUGH;
    m_finger.Release();
    return hasArrived;
}

void ShopTest::StandOn(std::string_view path, float seconds)
{
    Find("Player")->SetPosition(Find(path)->GetPosition());
    StepSeconds(seconds);
}
