#include "economy/ledger/MutationHistoryManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "platform/local/LocalPlatform.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <unistd.h>

namespace {

/// What a start costs a player who has spent money that many times: the ledger reads every record
/// since the install, and each spend has one of its own.
void LoadLedger(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("brassholt-ledger-{}", getpid());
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

} // namespace
