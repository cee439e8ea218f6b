#include "engine/assets/ConfigAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Blueprint.h"
#include "support/EngineTest.h"

namespace {

/// How the files of one kind are loaded. The first row that fits a file holds.
struct Kind {
    std::string_view folder;
    std::string_view extension;
    void (*load)(const std::string& path);
};

template <class T>
void LoadAs(const std::string& path)
{
    Assets::Load<T>(path);
}

void BuildScene(const std::string& path)
{
    Assets::Load<SceneBlueprint>(path)->BuildScene();
}

void BuildTemplate(const std::string& path)
{
    Assets::Load<Blueprint>(path)->Build();
}

/// For files whose reader is a service, which has tests of its own over them.
void ParseOnly(const std::string& path)
{
    Assets::ReadJson(path + ".json");
}

void LoadConfigIfTyped(const std::string& path)
{
    if (Assets::ReadJson(path + ".json")->Find("type")) {
        LoadAs<ConfigAsset>(path);
    }
}

constexpr Kind KINDS[] {
    { "Scenes/", ".json", BuildScene },
    { "Prefabs/", ".json", BuildTemplate },
    { "Models/", ".glb", BuildTemplate },
    { "Sprites/", ".png", LoadAs<Sprite> },
    { "Configs/DialogueSystemConfig", ".json", ParseOnly },
    { "", ".json", LoadConfigIfTyped },
};

using Content = EngineTest;

TEST_F(Content, EverythingShippedLoads)
{
    for (const std::string& file : Assets::ListFiles("")) {
        const Kind* kind = std::ranges::find_if(KINDS, [&](const Kind& row) {
            return file.starts_with(row.folder) && file.ends_with(row.extension);
        });
        if (kind != std::end(KINDS)) {
            EXPECT_NO_THROW(kind->load(file.substr(0, file.size() - kind->extension.size())))
                << file;
        }
    }
}

} // namespace
