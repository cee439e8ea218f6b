#pragma once

#include "core/facade/Zuvadiri.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/handwriting/UIDrawingImage.h"

/// The game's price boxes alone in a headless engine, as wide on the screen as in the pricing
/// stage's close-up, and a finger that writes in them.
class PriceTagScene {
public:
    /// The points of one stroke, in any unit, with y pointing down.
    using Stroke = std::vector<Vec2>;

    PriceTagScene()
    {
        VXCore::Zuvadiri::InitialiseAudioZuvadiri({});
        VXCore::Zuvadiri::InitialiseHapticsZuvadiri({});
        const Ref<SceneObject> eye = SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        const Ref<Camera> camera = eye->AddComponent<Camera>();

        const Ref<SceneObject> tag = Template<>("Prefabs/Levels/PriceBoxes").Instantiate();
        const float viewWidth = 2 * camera->ViewportToWorldPoint({ 1, 0.5f, 1 }).x;
        tag->SetLocalScale(Vec3(viewWidth / RectTransform::Of(tag)->GetSize().x));
        tag->SetPosition(Maths::FORWARD);
        m_engine.RunFrame();
    }

    static Ref<HandWritingManager> Handwriting() { return HandWritingManager::Instance(); }

    /// As a player fills a box: centred, and as large as `FILL` allows with its shape kept.
    void Write(int box, std::span<const Stroke> strokes)
    {
        const Rect area =
            RectTransform::Of(Handwriting()->Boxes()[box]->GetObject())->GetScreenRect();
        const Rect bounds = BoundsOf(strokes);
        const Vec2 fit = FILL * area.Size() / glm::max(bounds.Size(), Vec2(1e-6f));
        const Vec2 scale = Vec2(1, -1) * std::min(fit.x, fit.y);
        const auto onScreen = [&](Vec2 point) {
            return area.Centre() + (point - bounds.Centre()) * scale;
        };

        for (const Stroke& stroke : strokes) {
            if (stroke.empty()) {
                continue;
            }
            Input::Press(onScreen(stroke.front()));
            m_engine.RunFrame();
            for (const Vec2& point : std::span(stroke).subspan(1)) {
                Input::Move(onScreen(point));
                m_engine.RunFrame();
            }
            Input::Release(onScreen(stroke.back()));
            m_engine.RunFrame();
        }
    }

private:
    static constexpr float FILL = 0.8f;

    static Rect BoundsOf(std::span<const Stroke> strokes)
    {
        constexpr float far = std::numeric_limits<float>::max();
        Rect bounds { Vec2(far), Vec2(-far) };
        for (const Stroke& stroke : strokes) {
            for (const Vec2& point : stroke) {
                bounds = { glm::min(bounds.min, point), glm::max(bounds.max, point) };
            }
        }
        return bounds;
    }

    Engine m_engine { { .assetFolders = { Assets::LocateFolder().value() } } };
};
