/*
 * Measures whole engine frames on two scenes: a crowd of bobbing spheres above a floor, and rows
 * of the game's own models. Each benchmark makes its engine first, then changes the graphics
 * settings, adds a camera and objects, and leaves the loop to MeasureDrawnFrames, which works on
 * the current engine. The crowd takes its counts, sizes and movement from CrowdScene, so that it
 * matches what the bare OpenGL loop draws.
 */
#include "CrowdScene.h"
#include "FrameBenchmark.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

namespace {

class Bobber : public Component {
public:
    void Update() override
    {
        // The place follows from the index and the clock alone, so no error builds up from frame
        // to frame.
        GetObject()->SetLocalPosition(CrowdScene::PositionAt(index, Time::Now()));
    }

    int index = 0;

    COMPONENT(Bobber, Component);
};

EngineOptions MakeOptions()
{
    return { .assetFolders = { Assets::LocateFolder().value() }, .screenSize = CrowdScene::SCREEN };
}

void AddCamera(Vec3 eye)
{
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->SetPosition(eye);
    object->LookAt({});
    object->AddComponent<Camera>()->SetFieldOfView(CrowdScene::FIELD_OF_VIEW);
}

Ref<MeshRenderer> AddMesh(AssetRef<Mesh> mesh)
{
    const Ref<MeshRenderer> renderer = SceneObject::Create("Mesh")->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    return renderer;
}

void DrawCrowd(benchmark::State& state)
{
    const Engine engine(MakeOptions());
    // This replaces all the settings, so those not named take their defaults, while DrawModels
    // changes only the samples.
    Graphics::Settings() = {
        .shadowDistance = 70, .shadowResolution = CrowdScene::SHADOW_RESOLUTION, .samples = 1
    };
    AddCamera(CrowdScene::EYE);
    const Ref<MeshRenderer> floor = AddMesh(Assets::Load<Mesh>("Shapes/Quad"));
    floor->SetCastsShadows(false);
    floor->GetObject()->SetLocalEulerAngles({ 90, 0, 0 });
    floor->GetObject()->SetLocalScale(Vec3(CrowdScene::FLOOR_SIDE));
    // All 500 renderers share this one mesh.
    const AssetRef<Mesh> sphere = Mesh::Create(CrowdScene::Sphere());
    for (int i = 0; i < CrowdScene::COUNT; ++i) {
        AddMesh(sphere)->GetObject()->AddComponent<Bobber>()->index = i;
    }
    MeasureDrawnFrames(state);
}

/// Sets `count` models in rows of `columns`, the given distances apart.
void PlaceRows(std::string_view model, int count, int columns, Vec3 first, Vec3 along, Vec3 nextRow)
{
    for (int i = 0; i < count; ++i) {
        // The integer division picks the row: with 12 columns, model 30 is at column 6 of row 2.
        const Vec2 cell(i % columns, i / columns);
        Template(fmt::format("Models/{}", model))
            .Instantiate(first + along * cell.x + nextRow * cell.y, Maths::Euler(0, 180, 0));
    }
}

/// The game's own models, about as many as one view of a busy shop holds. The argument is the
/// number of samples to a pixel.
void DrawModels(benchmark::State& state)
{
    const Engine engine(MakeOptions());
    Graphics::Settings().samples = static_cast<int>(state.range(0));
    AddCamera({ 0, 19, -13 });
    PlaceRows("Outdoors/Grass64", 1, 1, {}, {}, {});
    PlaceRows("Shop/FloorWarm4", 64, 8, { -14, 0, -14 }, { 4, 0, 0 }, { 0, 0, 4 });
    PlaceRows("Shop/Wall4", 8, 8, { -14, 0, 12 }, { 4, 0, 0 }, {});
    PlaceRows("Stations/GunRackCoral", 24, 6, { -10, 0, 3 }, { 4, 0, 0 }, { 0, 0, 3.5f });
    PlaceRows("Stations/ProductionTable", 6, 6, { -10, 0, -7 }, { 4, 0, 0 }, {});
    // The next row lies 0.2 higher instead of further back, so the 120 guns form a stack of ten
    // layers.
    PlaceRows("Goods/GunBlue", 120, 12, { -4, 0.2f, 1.5f }, { 0.7f, 0, 0 }, { 0, 0.2f, 0 });
    PlaceRows("Goods/Notes", 200, 10, { -2, 0, -9 }, { 0.5f, 0, 0 }, { 0, 0.09f, 0 });
    PlaceRows("People/Shopper1", 25, 5, { -4, 0, -5.5f }, { 2, 0, 0 }, { 0, 0, 1.5f });
    MeasureDrawnFrames(state);
}

BENCHMARK(DrawCrowd)->Name("crowd/frame")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawModels)
    ->Name("models/frame")
    ->ArgName("samples")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
