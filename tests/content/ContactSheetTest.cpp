#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

#include <fmt/core.h>

namespace {

constexpr int CELL = 160;
constexpr int COLUMNS = 9;
constexpr std::string_view BACKGROUND = "#DCE4F0";
/// The share of a cell that a model or picture must cover to count as seen.
constexpr float SEEN_SHARE = 0.01f;

/// A few gestures of every kind, so that a sheet of people caught in mid-clip shows their range.
constexpr std::string_view GESTURES[] { "Walk", "Wave", "Laugh", "Point", "Celebrate", "Angry Yell",
    "Shrug", "Think", "ArcadeIdle_Walk_Gun", "Surprised" };

/// Draws every model or picture of some folders, each alone and framed in a cell of its own, as
/// the game's own renderer shows it, and saves them side by side as one sheet to look at.
class ContactSheets : public EngineTest {
protected:
    ContactSheets()
    {
        m_engine.SetScreenSize({ CELL, CELL });
        LoadObjects(fmt::format(R"([{{ "name": "Eye", "tag": "MainCamera",
            "components": {{ "Camera": {{ "fieldOfView": 30, "background": "{}" }} }} }}])",
            BACKGROUND));
    }

    static std::vector<std::string> FilesIn(
        std::initializer_list<std::string_view> folders, std::string_view extension)
    {
        std::vector<std::string> paths;
        for (const std::string_view folder : folders) {
            for (const std::string& file : Assets::ListFiles(folder)) {
                if (file.ends_with(extension)) {
                    paths.push_back(file.substr(0, file.size() - extension.size()));
                }
            }
        }
        std::ranges::sort(paths);
        return paths;
    }

    /// Turns the camera a little to the side and down onto `target`, from `distance` away.
    static void Aim(Vec3 target, float distance)
    {
        const Ref<SceneObject> eye = Camera::Main()->GetObject();
        eye->SetEulerAngles({ 18, 152, 0 });
        eye->SetPosition(target - eye->GetForward() * distance);
    }

    /// Frames `bounds`, and then what of them shows, so that a loose box does not shrink the model.
    static void Frame(const Bounds& bounds)
    {
        const float radius = glm::length(bounds.Size()) * 0.5f;
        const float distance = radius / std::sin(glm::radians(15.0f));
        Aim(bounds.Centre(), distance);
        const std::optional<Rect> seen = SeenPart(Graphics::Capture());
        if (seen) {
            const Vec3 centre = Camera::Main()->ScreenToWorldPoint(Vec3(seen->Centre(), distance));
            const float zoom = std::max(seen->Size().x, seen->Size().y) / (0.85f * CELL);
            Aim(centre, distance * zoom);
        }
    }

    static bool IsSeen(Pixel pixel)
    {
        const Pixel background = Pixel::From(Camera::Main()->GetBackground());
        return std::abs(pixel.r - background.r) + std::abs(pixel.g - background.g)
            + std::abs(pixel.b - background.b)
            > 12;
    }

    /// The box round the pixels that differ from the background.
    static std::optional<Rect> SeenPart(const Picture& picture)
    {
        std::optional<Rect> box;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (IsSeen(picture.At(x, y))) {
                    const Vec2 point(x, y);
                    box = box ? Rect { glm::min(box->min, point), glm::max(box->max, point + 1.0f) }
                              : Rect { point, point + 1.0f };
                }
            }
        }
        return box;
    }

    static Bounds BoundsOf(const Ref<SceneObject>& object)
    {
        std::optional<Bounds> all;
        for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
            const Bounds one = renderer->GetBounds();
            all = all ? all->Including(one.min).Including(one.max) : one;
        }
        EXPECT_TRUE(all) << object->GetName() << " draws nothing";
        return all.value_or(Bounds { Vec3(-1), Vec3(1) });
    }

    /// Captures the cell, counts what differs from the background, and copies it into the sheet.
    void TakeCell(const std::string& name)
    {
        const Picture cell = Graphics::Capture();
        const auto seen = std::ranges::count_if(cell.pixels, IsSeen);
        EXPECT_GT(static_cast<float>(seen), SEEN_SHARE * CELL * CELL) << name << " is hardly seen";
        m_cells.push_back(cell);
    }

    void SaveSheet(std::string_view name)
    {
        const int rows = (static_cast<int>(m_cells.size()) + COLUMNS - 1) / COLUMNS;
        Picture sheet = Picture::Filled({ COLUMNS * CELL, rows * CELL }, { 255, 255, 255, 255 });
        for (size_t index = 0; index < m_cells.size(); ++index) {
            const int left = static_cast<int>(index % COLUMNS) * CELL;
            const int bottom = (rows - 1 - static_cast<int>(index / COLUMNS)) * CELL;
            for (int y = 1; y < CELL; ++y) {
                for (int x = 1; x < CELL; ++x) {
                    sheet.At(left + x, bottom + y) = m_cells[index].At(x, y);
                }
            }
        }
        SavePicture(sheet, name);
        m_cells.clear();
    }

    /// Each model in its rest pose, or with `gesture` picking a clip to catch it in the middle of.
    void DrawModels(std::initializer_list<std::string_view> folders,
        std::string_view controller = "", bool inMidClip = false)
    {
        int gesture = 0;
        for (const std::string& path : FilesIn(folders, ".glb")) {
            if (path.ends_with("/Clips")) {
                continue;
            }
            const Ref<SceneObject> model = Template<>(path).Instantiate();
            if (inMidClip) {
                const auto animator = model->AddComponent<Animator>();
                animator->SetController(Assets::Load<AnimatorController>(controller));
                animator->Play(GESTURES[gesture++ % std::size(GESTURES)], 0, 0.45f);
                animator->SetSpeed(0);
                animator->Advance(1);
            }
            // Scaled to a common size, so that a bullet is not cut by the camera's near plane.
            model->SetLocalScale(Vec3(2 / glm::length(BoundsOf(model).Size())));
            Frame(BoundsOf(model));
            TakeCell(path);
            model->DestroyImmediately();
        }
    }

    std::vector<Picture> m_cells;
};

TEST_F(ContactSheets, EveryPersonIsSeenAtRestAndInMidClip)
{
    DrawModels({ "Models/People" });
    SaveSheet("contact-people");
    DrawModels({ "Models/People" }, "Animation/People/Customer", true);
    SaveSheet("contact-people-moving");
}

TEST_F(ContactSheets, EveryThingIsSeen)
{
    DrawModels({ "Models/Items" });
    SaveSheet("contact-items");
    DrawModels({ "Models/Goods", "Models/Handheld", "Models/Bullets" });
    SaveSheet("contact-goods");
    DrawModels({ "Models/Stations", "Models/Interior" });
    SaveSheet("contact-stations");
    DrawModels({ "Models/Shop", "Models/Outdoors" });
    SaveSheet("contact-shop");
    DrawModels({ "Models/Fairground", "Models/Warehouse", "Models/Western" });
    SaveSheet("contact-settings");
}

TEST_F(ContactSheets, EveryInterfacePictureIsSeen)
{
    // Most pictures of the interface are white, to be tinted.
    Camera::Main()->SetBackground(Colour::FromHex("#66738F").value());
    const Ref<SceneObject> holder = SceneObject::Create("Picture");
    const auto renderer = holder->AddComponent<SpriteRenderer>();
    for (const std::string& path : FilesIn({ "Sprites" }, ".png")) {
        const AssetRef<Sprite> sprite = Assets::Load<Sprite>(path);
        renderer->SetSprite(sprite);
        renderer->SetSize(sprite->GetSize() / std::max(sprite->GetSize().x, sprite->GetSize().y));
        Camera::Main()->GetObject()->SetRotation({});
        Camera::Main()->GetObject()->SetPosition({ 0, 0, -0.55f / std::tan(glm::radians(15.0f)) });
        TakeCell(path);
    }
    SaveSheet("contact-interface");
}

} // namespace
