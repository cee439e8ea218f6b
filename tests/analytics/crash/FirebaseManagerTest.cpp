#include "analytics/crash/FirebaseManager.h"

#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/security/VendorID.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "platform/local/LocalPlatform.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::Not;
using VXFirebase::FirebaseManager;

namespace {

class CrashReporting : public GameTest {
protected:
    static platform::LocalPlatform& Local() { return platform::LocalPlatform::Get(); }
    static std::string Key(std::string_view name)
    {
        return Local().Crashes().GetCustomKeys()[name].AsText();
    }
    std::string CrashLog() const
    {
        return Files::Read(m_data.Path() / "logs/game.log").value_or("");
    }
};

TEST_F(CrashReporting, TakesLinesAndKeysOnceTheServiceHasStarted)
{
    Boot();
    Debugger::Log("too early");
    ASSERT_TRUE(StepUntil(FirebaseManager::IsInitialized));
    Debugger::Warning("in time", SharedSystems::ADS);
    EXPECT_THAT(CrashLog(), HasSubstr("WARNING ADS :: in time"));
    EXPECT_THAT(CrashLog(), Not(HasSubstr("too early")));
    EXPECT_EQ(Local().Crashes().GetUserId(), VXCore::Zuvadiri::Core()->GetInstallID());

    StepSeconds(3);
    EXPECT_NEAR(Strings::ParseDouble(Key("time_since_start_up")).value_or(0), Time::Real(), 1.1);
    EXPECT_EQ(Key("app_in_background"), "");

    Engine::Get().SetFocus(false);
    EXPECT_EQ(Key("app_in_background"), "True");
    EXPECT_EQ(Key("current_ad_type"), "None");
    EXPECT_EQ(Key("device_id"), VXCore::VendorID::Get());
}

TEST_F(CrashReporting, StaysSilentWhenTheServiceCannotStart)
{
    Launch();
    Local().RemoteConfig().isAvailable = false;
    StepSeconds(2);
    LeaveAndReturn();
    EXPECT_EQ(m_log.TakeErrors("Could not resolve all Firebase dependencies"), 1);
    EXPECT_EQ(Local().Crashes().GetCustomKeys(), Json::Object());
    EXPECT_EQ(CrashLog(), "");
}

} // namespace
