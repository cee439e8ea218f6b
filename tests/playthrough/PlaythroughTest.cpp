#include "playthrough/Playthrough.h"
#include "playthrough/StockAudit.h"
#include "support/OwnProcess.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

/// Whole runs of the real game, each in a process of its own, on one save that carries over.
class Playthroughs : public testing::Test {
protected:
    Playthrough::Settings Settings(Goal goal, std::optional<float> minutes = {}) const
    {
        Playthrough::Settings settings;
        settings.game.dataFolder = m_data.Path() / "data";
        settings.game.isHeadless = true;
        settings.game.seed = 1;
        settings.goal = goal;
        settings.minutes = minutes;
        return settings;
    }

    /// "path currency amount" a line, as the game saved them.
    std::filesystem::path StacksFile() const { return m_data.Path() / "stacks.txt"; }

    static void WriteStacks(const std::filesystem::path& file)
    {
        std::ofstream out(file);
        for (const auto& [name, amount] : StockAudit::SavedStacks()) {
            out << name << '=' << amount << '\n';
        }
    }

    static std::map<std::string, int64_t> ReadStacks(const std::filesystem::path& file)
    {
        std::map<std::string, int64_t> stacks;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            const size_t split = line.rfind('=');
            stacks[line.substr(0, split)] = std::stoll(line.substr(split + 1));
        }
        return stacks;
    }

    TemporaryFolder m_data;
};

TEST_F(Playthroughs, FromAFreshSaveTheShopGrowsAndComesBackAsItWasSaved)
{
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::TUTORIAL), stdout);
        play.Play();
        EXPECT_TRUE(play.IsDone());
        play.Quit();
    });
    // It goes on from that save.
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::SHOP, 40), stdout);
        play.Play();
        const auto& entries = play.GetTimeline().Entries();
        for (const char* bought : { "bought Rack", "bought Armoury",
                 "upgraded upgrade_assistant_purchase_1", "upgraded upgrade_cashier_purchase_1" }) {
            EXPECT_THAT(entries, Contains(Field(&Timeline::Entry::what, HasSubstr(bought))));
        }
        EXPECT_THAT(entries,
            Contains(Field(&Timeline::Entry::what,
                testing::AllOf(HasSubstr("upgraded"), testing::Not(HasSubstr("purchase"))))));
        WriteStacks(StacksFile());
        play.Quit();
    });
    RunInOwnProcess([&] {
        Playthrough play(Settings(Goal::SHOP), stdout);
        play.Open();
        const auto stacks = StockAudit::SavedStacks();
        EXPECT_GT(stacks.size(), 20U);
        EXPECT_EQ(stacks, ReadStacks(StacksFile()));
        play.Quit();
    });
}

TEST_F(Playthroughs, TheSameSeedPlaysTheSameTutorial)
{
    const auto play = [&](const std::filesystem::path& file) {
        RunInOwnProcess([&] {
            std::filesystem::remove_all(m_data.Path() / "data");
            std::FILE* out = std::fopen(file.c_str(), "w");
            Playthrough(Settings(Goal::TUTORIAL), out).Play();
            std::fclose(out);
        });
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = play(m_data.Path() / "first.txt");
    EXPECT_THAT(first, HasSubstr("INITIAL_CUSTOMERS is over"));
    EXPECT_EQ(play(m_data.Path() / "second.txt"), first);
}

} // namespace
