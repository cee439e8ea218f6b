#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Anchors.h"

class Canvas;
class Image;

/// Keeps an element that lies directly on a canvas over an object in the world. Without a target it
/// stays where it was.
class UIFollowWorldSpaceObject : public BaseBehaviour {
public:
    void Start() override;
    void Update() override;

    void SetCanvas(Ref<Canvas> canvas) { m_canvas = canvas; }
    void SetTarget(Ref<SceneObject> target) { m_followTarget = target; }

private:
    void Place();

    Ref<SceneObject> m_followTarget;
    /// Unless one is given, that of the screen stack.
    Ref<Canvas> m_canvas;
    bool m_follow = true;
    Vec2 m_offset;

    COMPONENT(
        UIFollowWorldSpaceObject, BaseBehaviour, m_followTarget, m_canvas, m_follow, m_offset);
};

/// Fits its rectangle to the safe area if the screen is wider than tall when it wakes.
class UIOrientationConstrainer : public BaseBehaviour {
public:
    void Awake() override;

    COMPONENT(UIOrientationConstrainer, BaseBehaviour);
};

/// In a window wider than tall, hangs its rectangle from other anchors at another position, where
/// the room beside the middle is; otherwise, or while it is disabled, it stays as authored.
class UIWidePlacement : public BaseBehaviour {
public:
    void Awake() override;
    void OnEnable() override { Place(); }
    void OnDisable() override;
    void LateUpdate() override { Place(); }

private:
    void Place();
    void Apply(bool isWide);

    Anchors m_anchor;
    Vec2 m_position;

    Anchors m_tallAnchor;
    Vec2 m_tallPosition;
    bool m_isWide = false;

    COMPONENT(UIWidePlacement, BaseBehaviour, m_anchor, m_position);
};

/// Shows a chosen number of its children, adding more when there are too few. It never destroys
/// one.
class UIResizableGroup : public BaseBehaviour {
public:
    void Awake() override { m_itemCount = GetObject()->GetChildCount(); }

    int Count() const { return m_itemCount; }
    void SetCount(int count);

private:
    Template<> m_itemTemplate;
    int m_itemCount = 0;

    COMPONENT(UIResizableGroup, BaseBehaviour, m_itemTemplate);
    METHODS(SetCount);
};

/// Lets presses through the clearer pixels of the image beside it.
class UIImageAlphaHitTest : public BaseBehaviour {
public:
    void Start() override;

private:
    float m_alphaHitTestMinimumThreshold = 0.5f;
    Ref<Image> m_image;

    COMPONENT(UIImageAlphaHitTest, BaseBehaviour, m_alphaHitTestMinimumThreshold);
};
