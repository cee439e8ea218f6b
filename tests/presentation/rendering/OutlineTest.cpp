/*
 * Checks the outline that joins a model's skinned parts into one silhouette mesh, and the
 * colorizer that gives renderers their own colours over a shared material. The outline is read
 * after a step and the colours after a capture, so a change has to be followed by one of these
 * before its result is compared.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/rendering/MeshColorizer.h"
#include "presentation/rendering/ModelOutline.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace {

class Outline : public EngineTest {
protected:
    void SetUp() override { OpenScene("ToolOutline"); }

    // Reads the colour laid over the material in that slot. No property block at all gives a
    // colour of four zeroes, while a block without the entry gives the default colour.
    static Colour OverrideOf(std::string_view object, int slot = 0)
    {
        const auto block = Get<MeshRenderer>(object)->GetPropertyBlock(slot);
        return block ? block->FindColour("_Color").value_or(Colour()) : Colour(0, 0, 0, 0);
    }
};

TEST_F(Outline, TheSilhouetteFollowsThePoseOfEverySkinnedPart)
{
    const Ref<ModelOutline> outline = Get<ModelOutline>("Figure");
    size_t vertices = 0;
    for (const auto& part : outline->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        vertices += part->GetMesh()->GetData().positions.size();
    }
    ASSERT_GT(vertices, 0U);
    // The parts are joined vertex for vertex, with none merged or dropped.
    EXPECT_EQ(outline->GetCombinedMesh()->GetData().positions.size(), vertices);
    const AssetRef<Mesh> combined = outline->GetCombinedMesh();
    Step();
    EXPECT_EQ(outline->GetCombinedMesh(), combined) << "a steady model keeps its mesh";
    SaveScreenshot("tools-outline");

    // Wherever the model stands and however it turns, the silhouette covers it.
    for (const Ref<Animator>& animator : outline->GetComponentsInChildren<Animator>()) {
        // Holds the pose still, so that the two bounds compared below differ only by the figure's
        // placement.
        animator->SetEnabled(false);
    }
    Step();
    const Bounds standing = combined->GetBounds();
    const Ref<SceneObject> figure = outline->GetObject();
    figure->SetPosition({ 1.5f, 0, -0.5f });
    // A quarter turn keeps a box aligned with the axes, so the transformed bounds fit exactly; a
    // turn of 45 degrees would make them looser than the mesh's own.
    figure->SetEulerAngles({ 0, 90, 0 });
    Step();
    const Bounds moved = standing.Transformed(figure->GetWorldMatrix());
    // The handle taken at the start is read again here: the same mesh is refilled as the figure
    // moves, with its vertices in world space.
    EXPECT_THAT(combined->GetBounds().min, IsNear(moved.min, 1e-3f));
    EXPECT_THAT(combined->GetBounds().max, IsNear(moved.max, 1e-3f));
    SaveScreenshot("tools-outline-moved");

    const Ref<ModelOutline> bare = SceneObject::Create("Bare")->AddComponent<ModelOutline>();
    Step();
    // An outline with no skinned part below it still has a mesh, only an empty one.
    EXPECT_TRUE(bare->GetCombinedMesh()->GetData().positions.empty());
}

TEST_F(Outline, CopiesThatShareAMaterialWearTheirOwnColours)
{
    Graphics::Capture();
    EXPECT_EQ(OverrideOf("Guns/Coral"), Colour::FromHex("#F2665C"));
    EXPECT_EQ(OverrideOf("Guns/Plum"), Colour::FromHex("#9B6BDF"));
    EXPECT_EQ(Get<MeshRenderer>("Guns/Coral")->GetSharedMaterial(),
        Get<MeshRenderer>("Guns/Plum")->GetSharedMaterial());

    const Ref<MeshColorizer> coral = Get<MeshColorizer>("Guns/Coral");
    coral->SetMaterialColor(Colour::FromHex("#2FB5AE").value(), 0);
    // Slot 7 has no material. The call must neither disturb slot 0 nor lengthen the list, which is
    // why two entries are counted further down.
    coral->SetMaterialColor(Colour(), 7);
    Graphics::Capture();
    EXPECT_EQ(OverrideOf("Guns/Coral"), Colour::FromHex("#2FB5AE"));
    // As an editor would switch an entry off.
    auto& entries =
        *coral->GetFields().Find("materialColors")->As<std::vector<MeshColorizer::MaterialColor>>();
    entries[0].enabled = false;
    Graphics::Capture();
    // Switching the entry off removes the whole block, so the shared material's colour shows
    // again.
    EXPECT_EQ(Get<MeshRenderer>("Guns/Coral")->GetPropertyBlock(0), nullptr);

    // A slot that comes later gets its material's own colour and no override until enabled.
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>("Guns/Coral");
    // Cloned, so that the new colour does not reach the default material itself.
    AssetRef<Material> second = Material::Default()->Clone();
    second->SetColour(Colour::FromHex("#3E8EF0").value());
    renderer->SetSharedMaterial(second, 1);
    Graphics::Capture();
    ASSERT_EQ(coral->GetMaterialColors().size(), 2U);
    EXPECT_EQ(coral->GetMaterialColors()[1].color, Colour::FromHex("#3E8EF0"));
    EXPECT_EQ(renderer->GetPropertyBlock(1), nullptr);
}

} // namespace
