#include "core/popups/PopUpBase.h"
#include "engine/ui/Button.h"
#include "platform/local/LocalPlatform.h"
#include "support/Environment.h"
#include "support/Finger.h"
#include "support/PlayTest.h"
#include "support/Screenshot.h"

#include <random>

namespace {

/// A player who knows nothing of the game: taps and drags anywhere, presses any button in reach,
/// puts the phone away and loses the network. It acts only through pointer events and the
/// platform's switches, and keeps an eye on what covers the screen: a pop-up or an ad that stays
/// up for minutes while it presses every button it can reach is one that cannot be left.
class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, std::function<std::string()> currentScreen)
        : m_chance(seed)
        , m_currentScreen(std::move(currentScreen))
    {
    }

    void PlayFor(float seconds)
    {
        const float end = Time::Real() + seconds;
        while (Time::Real() < end) {
            Act();
            if (IsStuck()) {
                SaveScreenshot("stuck");
                ADD_FAILURE() << "stuck on " << m_screen;
                return;
            }
        }
    }

private:
    static constexpr float LONGEST_SECONDS_UNDER_ONE_COVER = 180;

    void Act()
    {
        const int choice = Between(0, 100);
        if (choice < 40) {
            m_finger.Tap(AnyPoint());
        } else if (choice < 75) {
            const auto button = AnyReachableButton();
            m_finger.Tap(button ? Finger::PositionOf(button->GetObject()) : AnyPoint());
        } else if (choice < 90) {
            m_finger.Press(AnyPoint());
            m_finger.DragTo(AnyPoint(), Between(1, 90));
            m_finger.Release();
        } else if (choice < 94) {
            Engine::Get().SetFocus(false);
            Step(Between(1, 30));
            Time::SetEpochMilliseconds(Time::EpochMilliseconds() + Between(0, 3'600'000));
            Engine::Get().SetFocus(true);
        } else if (choice < 97) {
            auto& network = platform::LocalPlatform::Get().Network();
            network.SetReachable(!network.IsReachable());
        } else {
            Step(Between(1, 600));
        }
        Step(Between(0, 20));
    }

    bool IsStuck()
    {
        const std::string screen = Describe();
        if (screen != m_screen) {
            m_screen = screen;
            m_since = Time::Real();
        }
        // The shop is where the game rests; every other screen must let the player out.
        // A level lasts as long as the player takes; what covers it must let the player out.
        return m_screen.find(" under ") != std::string::npos
            && Time::Real() - m_since > LONGEST_SECONDS_UNDER_ONE_COVER;
    }

    std::string Describe() const
    {
        std::string shown = m_currentScreen();
        for (const auto popUp : Scenes::FindComponents<VXCore::PopUpBase>()) {
            if (popUp->IsEnabled()) {
                shown += " under " + popUp->GetObject()->GetName();
            }
        }
        if (platform::LocalPlatform::Get().Ads().GetShowingAd()) {
            shown += " under an ad";
        }
        return shown;
    }

    Vec2 AnyPoint()
    {
        const Vec2i size = Engine::Get().GetScreenSize();
        return { Between(0, size.x), Between(0, size.y) };
    }

    Ref<Button> AnyReachableButton()
    {
        std::vector<Ref<Button>> reachable;
        for (const Ref<Button> button : Scenes::FindComponents<Button>()) {
            if (button->IsEnabled() && button->CanBePressed()
                && Finger::CanReach(button->GetObject())) {
                reachable.push_back(button);
            }
        }
        return reachable.empty() ? Ref<Button>() : reachable[Between(0, int(reachable.size()))];
    }

    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, std::max(low, high - 1))(m_chance);
    }

    std::mt19937_64 m_chance;
    std::function<std::string()> m_currentScreen;
    Finger m_finger;
    std::string m_screen;
    float m_since = 0;
};

using RandomPlay = PlayTest;

TEST_F(RandomPlay, NeitherCrashesNorFollowsADeadReferenceNorTrapsThePlayer)
{
    const int seeds = NumberFromEnvironment("BRASSHOLT_RANDOM_PLAY_SEEDS", 3);
    const int minutes = NumberFromEnvironment("BRASSHOLT_RANDOM_PLAY_MINUTES", 3);
    const int first = NumberFromEnvironment("BRASSHOLT_RANDOM_PLAY_FIRST_SEED", 1);
    for (int seed = first; seed < first + seeds; ++seed) {
        m_options.seed = seed;
        RunOnce([&] {
            // A third of the runs start fresh, in the tutorial; the others in a level.
            if (seed % 3 == 1) {
                OpenGame();
            } else {
                OpenStage(seed % 16, seed % 3);
            }
            RandomPlayer(seed, [] { return CurrentScreen(); }).PlayFor(float(minutes) * 60);
            EXPECT_FALSE(m_log.Saw("failed in")) << "seed " << seed;
        });
    }
}

} // namespace
