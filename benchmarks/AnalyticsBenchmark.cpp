/*
 * Measures the work that one analytics event causes: each value is checked against the column
 * defined for its key, then the whole table is encoded as JSON. The engine, the columns and the
 * event are made once before the loop, so only checking and encoding are timed. The sizes of the
 * JSON are summed over the iterations to give the throughput.
 */
#include "analytics/validator/EventValidator.h"
#include "core/json/JsonSerializer.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace {

/// The values that every event carries, with a few of its own, as a level's report has them.
VXCore::Hashtable TypicalEvent()
{
    return {
        { "event_info_created", int64_t { 1'798'498'378'219 } },
        { "event_info_created_ntp", int64_t { 1'798'498'378'202 } },
        { "event_info_submitted", int64_t { 1'798'498'378'219 } },
        { "event_info_timezone_offset", 0 },
        { "event_info_type", "minigame_events" },
        { "app_session_id", "1798498378152" },
        { "game_session_id", "1AB58BB12439E041EECBB6730A084EA6" },
        { "game_device_version", "1.2.7.3712" },
        { "vexmoor_sdk_version", "9.2.5" },
        { "game_info_id", "kestrove" },
        { "app_install_id", "RTaRH7y0rHIpq5i9+hVelXA/Ty86PCC11F5+jVG+eOo=" },
        { "game_device_platform", "android" },
        { "game_vendor_id", "F0E1AD345632731FC4F88F4074CF6B4B" },
        { "game_player_id", "" },
        { "game_level_value", 3 },
        { "game_stage_value", 1 },
        { "generic_int_2", 42 },
        { "generic_string_0", "Pricing" },
        { "generic_string_2", "complete" },
        { "generic_bool_0", false },
    };
}

/// What one event costs the upload besides the schema: each value judged against the shipped
/// columns, then the whole written as JSON for the batch.
void ValidateAndEncodeEvent(benchmark::State& state)
{
    const Engine engine({ .assetFolders = { Assets::LocateFolder().value() } });
    const std::optional<VXAnalytics::ParameterDefinitions> columns =
        VXAnalytics::EventValidatorCache::LoadCache();
    // Returning here keeps the empty optional from being dereferenced in the loop below.
    if (!columns) {
        state.SkipWithError("no shipped columns");
        return;
    }
    const VXCore::Hashtable event = TypicalEvent();
    size_t bytes = 0;
    for (auto _ : state) {
        bool fits = true;
        for (const auto& [key, value] : event) {
            const VXAnalytics::ParameterDefinition* column =
                columns->TryGetParameterDefinition(key);
            // A key with no column counts as fitting. After the first value that does not fit,
            // `&&` skips the remaining calls of Fits while the lookups go on, so a bad event would
            // cost less than a good one.
            fits = fits && (!column || VXAnalytics::EventValidator::Fits(*column, value));
        }
        const OptionalText json = VXCore::JsonSerializer::JsonEncode(event);
        bytes += json ? json->size() : 0;
        // Nothing else reads `fits`, so without this the compiler could drop the checks.
        benchmark::DoNotOptimize(fits);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

BENCHMARK(ValidateAndEncodeEvent)
    ->Name("analytics/validate_and_encode")
    ->Unit(benchmark::kMicrosecond);

} // namespace
