#include "app/App.h"
#include "core/facade/Vexmoor.h"
#include "economy/ledger/MutationHistoryManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "platform/local/LocalPlatform.h"
#include "settings/remote/GameSettingsEvents.h"
#include "settings/tuning/ZindleGameSettings.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

namespace {

std::filesystem::path FolderOfRun(std::string_view name)
{
    return std::filesystem::temp_directory_path() / fmt::format("brassholt-{}-{}", name, getpid());
}

/// What a start costs a player who has spent money that many times: the ledger reads every record
/// since the install, and each spend has one of its own.
void LoadLedger(benchmark::State& state)
{
    const std::filesystem::path folder = FolderOfRun("ledger");
    {
        // The engine keeps the platform, which saves into the folder when it goes.
        const Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
        platform::LocalPlatform::Install({ .dataFolder = folder });
        const auto records = static_cast<int>(state.range(0));
        {
            VXZindle::MutationHistoryManager ledger;
            for (int record = 0; record < records; ++record) {
                ledger.DoBankTransaction("coin", -1, "spend");
            }
        }
        VXZindle::MutationHistoryManager ledger;
        for (auto _ : state) {
            ledger.LoadMutationTreeFromDisk();
            benchmark::DoNotOptimize(ledger.GetBankMutation("coin"));
        }
        state.SetItemsProcessed(state.iterations() * records);
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(LoadLedger)
    ->Name("economy/load_ledger")
    ->Arg(1'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);

/// What a reader of the game's tuning pays, as several do in every frame, while a remote value
/// is laid over the shipped one. A process holds one game, so this runs once.
void ReadTuning(benchmark::State& state)
{
    const std::filesystem::path folder = FolderOfRun("tuning");
    {
        App app({ .dataFolder = folder, .seed = 1, .isHeadless = true });
        platform::LocalPlatform::Get().RemoteConfig().scriptedValues =
            R"({ "ZindleGameSettings": { "brassholtSettings": { "economySettings": {
                "startingCash": 777 } } } })";
        Tracked listener;
        bool isUpdated = false;
        VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
            &listener, [&] { isUpdated = true; });
        for (int frame = 0; frame < 600 && !isUpdated; ++frame) {
            app.RunFrame();
        }
        if (!isUpdated
            || Vexmoor::GetGameSettings()->brassholtSettings.economySettings.startingCash != 777) {
            state.SkipWithError("the remote value never arrived");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(Vexmoor::GetGameSettings());
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(ReadTuning)
    ->Name("settings/read_tuning")
    ->Iterations(1'000'000)
    ->Unit(benchmark::kNanosecond);

} // namespace
