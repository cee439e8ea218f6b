/*
 * Runs a headless engine in fixed steps for tests, with a set seed and clock so that runs can be
 * repeated. Waiting is counted in frames and not in real time.
 */
#include "support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace {

constexpr int64_t START_OF_2026 = 1'767'225'600'000;

int FramesIn(float seconds)
{
    return Maths::RoundToInt(seconds / Engine::STEADY_STEP);
}

} // namespace

void Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        Engine::Get().RunFrame();
    }
}

void StepSeconds(float seconds)
{
    Step(FramesIn(seconds));
}

bool StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before each frame and once after the last: 10 seconds allow 600
    // frames and 601 checks. With 0 seconds it is checked once and no frame runs.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

Ref<SceneObject> FindHead(Ref<SceneObject> person)
{
    if (Strings::ToLower(person->GetName()).find("head") != std::string::npos) {
        return person;
    }
    // Goes depth first, so a match deep inside an early child wins over a later sibling.
    for (const Ref<SceneObject>& part : person->GetChildren()) {
        if (const Ref<SceneObject> head = FindHead(part)) {
            return head;
        }
    }
    return {};
}

Ref<Scene> LoadTestScene(const TemporaryFolder& assets, std::string_view objects)
{
    // Counts across the whole process, so each load gets a file and scene name of its own.
    static int count = 0;
    const std::string name = fmt::format("Test{}", ++count);
    assets.Write("Scenes/" + name + ".json", fmt::format("{{ \"objects\": {} }}", objects));
    Scenes::Load(name, LoadMode::ADDITIVE);
    Step();
    return Scenes::Find(name);
}

// The test's own folder is listed first so that its files hide shipped ones. `m_assets` must stay
// declared before `m_engine`, which reads its path here.
EngineTest::EngineTest()
    : m_engine({
          .assetFolders = { m_assets.Path(), Assets::LocateFolder().value() },
          .seed = 1,
          .epochMilliseconds = START_OF_2026,
          .checksTemplatesAhead = true,
      })
{
}

Ref<Scene> EngineTest::LoadObjects(std::string_view objects)
{
    return LoadTestScene(m_assets, objects);
}

void EngineTest::OpenScene(std::string_view name, Vec2i screenSize)
{
    m_engine.SetScreenSize(screenSize);
    Scenes::Load(name);
    Step();
}
