#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

/// Runs the current engine for that many frames of 1/60 s.
void Step(int frames = 1);
void StepSeconds(float seconds);
/// Answers false when `condition` has not come true within that many seconds.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
/// The first part of a person's model, the person included, with "head" in its name; none if no
/// part has.
Ref<SceneObject> FindHead(Ref<SceneObject> person);

MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, expected) <= tolerance;
}

/// A headless engine over the shipped assets, and over files of the test's own that hide them.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void WriteAsset(std::string_view file, std::string_view text) const
    {
        m_assets.Write(file, text);
    }
    /// Opens a scene whose "objects" are the given JSON list, and runs its first frame.
    Ref<Scene> LoadObjects(std::string_view objects);
    /// Opens the scene of that name on a phone-shaped screen, and runs its first frame.
    void OpenScene(std::string_view name, Vec2i screenSize = { 540, 960 });

    template <class T>
    static Ref<T> Get(std::string_view objectPath)
    {
        return Scenes::FindObject(objectPath)->GetComponent<T>();
    }

    LogWatch m_log;
    TemporaryFolder m_assets;
    Engine m_engine;
};

/// Opens `objects`, a JSON list, as an additive scene of the current engine, and runs a frame.
/// `assets` must be one of that engine's asset folders.
Ref<Scene> LoadTestScene(const TemporaryFolder& assets, std::string_view objects);
