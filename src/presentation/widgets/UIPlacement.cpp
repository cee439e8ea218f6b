/*
 * Places interface elements by the world, the screen's shape or a wanted count, and sets which
 * pixels of an image take presses. The follower and the wide placement check again every frame,
 * whereas the constrainer reads the screen once as it wakes.
 */
#include "presentation/widgets/UIPlacement.h"

#include "core/ui/CanvasPositioningExtensions.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "framework/screens/ScreenManager.h"

void UIFollowWorldSpaceObject::Start()
{
    // Only fills a gap, so a canvas set beforehand is kept.
    if (!m_canvas) {
        m_canvas = VXUserInterface::ScreenManager::Instance()->GetCanvas();
    }
    Place();
}

void UIFollowWorldSpaceObject::Update()
{
    if (m_follow) {
        Place();
    }
}

void UIFollowWorldSpaceObject::Place()
{
    if (m_followTarget && m_canvas) {
        const Vec2 point = VXCore::CanvasPositioningExtensions::WorldToCanvasPosition(
            m_canvas, m_followTarget->GetPosition());
        GetObject()->SetLocalPosition({ point + m_offset, 0 });
    }
}

void UIOrientationConstrainer::Awake()
{
    const Vec2 screen = Engine::Get().GetScreenSize();
    // A height above zero, with a width greater still, keeps both divisors below from being zero.
    if (screen.y > 0 && screen.x > screen.y) {
        const Rect safe = SafeArea::Get();
        // Anchors are fractions of the screen: a safe area from 100 to 1900 on a width of 2000
        // gives 0.05 and 0.95.
        RectTransform::Of(GetObject())->SetAnchors({ safe.min / screen, safe.max / screen });
    }
}

void UIWidePlacement::Awake()
{
    const Ref<RectTransform> rect = RectTransform::Of(GetObject());
    // The authored layout must be recorded before `OnEnable` can apply the wide one, as it is what
    // `Apply(false)` restores.
    m_tallAnchor = rect->GetAnchors();
    m_tallPosition = rect->GetAnchoredPosition();
}

void UIWidePlacement::OnDisable()
{
    Apply(false);
}

void UIWidePlacement::Place()
{
    const Vec2 screen = Engine::Get().GetScreenSize();
    Apply(screen.x > screen.y);
}

void UIWidePlacement::Apply(bool isWide)
{
    // Called every frame, this writes to the rectangle only when the shape changes, so other code
    // may move it in between.
    if (std::exchange(m_isWide, isWide) == isWide) {
        return;
    }
    const Ref<RectTransform> rect = RectTransform::Of(GetObject());
    rect->SetAnchors(isWide ? m_anchor : m_tallAnchor);
    rect->SetAnchoredPosition(isWide ? m_position : m_tallPosition);
}

void UIResizableGroup::SetCount(int count)
{
    if (std::exchange(m_itemCount, count) == count) {
        return;
    }
    const Ref<SceneObject> group = GetObject();
    // From three children, a count of 5 makes two more; a later count of 2 hides the last three,
    // which are shown again when the count grows.
    for (int made = group->GetChildCount(); made < count; ++made) {
        m_itemTemplate.Instantiate(group);
    }
    for (int index = 0; index < group->GetChildCount(); ++index) {
        group->GetChild(index)->SetActive(index < count);
    }
}

void UIImageAlphaHitTest::Start()
{
    m_image = GetComponent<Image>();
    m_image->SetAlphaHitThreshold(m_alphaHitTestMinimumThreshold);
}
