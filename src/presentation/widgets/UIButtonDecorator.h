#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/assets/ConfigAsset.h"

class Graphic;

/// The colours that a family of buttons shares.
class UIButtonDecoratorData : public ConfigAsset {
public:
    Colour mainColor;
    Colour m_shadowColor { 0.5f, 0.5f, 0.5f, 1 };

    CONFIG(UIButtonDecoratorData, ConfigAsset, mainColor, m_shadowColor);
};

/// Colours the face and the shadow of a button from a shared set, if it has one.
class UIButtonDecorator : public BaseBehaviour {
public:
    void Start() override { UpdateDecorator(m_decoratorData); }
    void UpdateDecorator(AssetRef<UIButtonDecoratorData> data);

private:
    AssetRef<UIButtonDecoratorData> m_decoratorData;
    std::vector<Ref<Graphic>> m_bgGraphics;
    std::vector<Ref<Graphic>> m_shadowGraphics;

    COMPONENT(UIButtonDecorator, BaseBehaviour, m_decoratorData, m_bgGraphics, m_shadowGraphics);
    METHODS(UpdateDecorator);
};
