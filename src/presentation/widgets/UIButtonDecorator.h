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
    // Painted as it is first switched on, so that the frame that first shows it has its colours.
    void Awake() override { UpdateDecorator(); }
    /// Paints the graphics from the set it has.
    void UpdateDecorator();
    /// Takes another set, or none, and paints from it.
    void UpdateDecorator(AssetRef<UIButtonDecoratorData> data);

    // Files bind the form that takes a set: the other, which takes nothing, is for code.
    template <class List>
    static void ListMethods(List& methodList)
    {
        methodList
            .template Add<static_cast<void (UIButtonDecorator::*)(AssetRef<UIButtonDecoratorData>)>(
                &UIButtonDecorator::UpdateDecorator)>("UpdateDecorator");
        Super::ListMethods(methodList);
    }

private:
    AssetRef<UIButtonDecoratorData> m_decoratorData;
    std::vector<Ref<Graphic>> m_bgGraphics;
    std::vector<Ref<Graphic>> m_shadowGraphics;

    COMPONENT(UIButtonDecorator, BaseBehaviour, m_decoratorData, m_bgGraphics, m_shadowGraphics);
};
