/*
 * Tests the lines that Debugger reports to its subscribers and the layout of a table as text.
 * Lines are collected through LineReported, and their order shows which calls report at once and
 * which wait for a step.
 */
#include "core/logging/Debugger.h"

#include "core/json/JsonSerializer.h"
#include "core/threading/ActionsDispatcher.h"
#include "support/EngineTest.h"

namespace {

using DebuggerTest = EngineTest;

TEST_F(DebuggerTest, LinesNameTheirSeverityAndSystem)
{
    VXCore::ActionsDispatcher::Initialize();
    Tracked listener;
    std::vector<std::string> lines;
    Debugger::LineReported.Subscribe(
        &listener, [&](const std::string& line) { lines.push_back(line); });

    Debugger::Log("early", SharedSystems::ADS);
    // Before this call no system names are known, so the early ADS line is reported as DEFAULT.
    Debugger::Init<SharedSystems::Systems>();
    // This line is held until Step, so it arrives last although it was logged before the others.
    Debugger::WarningSync("late", SharedSystems::ADS);
    // 55 and 99 have names; 100 has none and falls back to DEFAULT.
    for (const int system : { 55, 99, 100 }) {
        Debugger::Log("x", system);
    }
    Debugger::Assert(true, "kept");
    Debugger::Assert(false, "broken");
    Step();

    EXPECT_THAT(lines,
        testing::ElementsAre("MESSAGE DEFAULT :: early", "MESSAGE SERVER_CACHE :: x",
            "MESSAGE FIREBASE :: x", "MESSAGE DEFAULT :: x", "ERROR DEFAULT :: broken",
            "WARNING ADS :: late"));
    EXPECT_EQ(m_log.TakeErrors("broken"), 1);
}

TEST_F(DebuggerTest, ATableIsLaidOutForReading)
{
    const auto table =
        VXCore::JsonSerializer::JsonDecode(R"({"a":"x", "b":{"c":null}, "d":[1,2]})");
    EXPECT_EQ(Debugger::ServerObjectAsString(table.As<VXCore::Hashtable>()),
        "\n{\n\t\"a\" : \"x\",\n\t\"b\" : \n\t{\n\t\t\"c\" : null\n\t},"
        "\n\t\"d\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

} // namespace
