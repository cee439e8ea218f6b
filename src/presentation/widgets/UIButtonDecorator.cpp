/*
 * Paints two groups of graphics from a shared colour set, at waking and whenever another set is
 * given.
 */
#include "presentation/widgets/UIButtonDecorator.h"

#include "engine/ui/Graphic.h"

void UIButtonDecorator::UpdateDecorator(AssetRef<UIButtonDecoratorData> data)
{
    m_decoratorData = std::move(data);
    UpdateDecorator();
}

void UIButtonDecorator::UpdateDecorator()
{
    // Without a set the graphics keep the colours they already have.
    if (!m_decoratorData) {
        return;
    }
    for (const Ref<Graphic>& graphic : m_bgGraphics) {
        graphic->SetColour(m_decoratorData->mainColor);
    }
    for (const Ref<Graphic>& graphic : m_shadowGraphics) {
        graphic->SetColour(m_decoratorData->m_shadowColor);
    }
}
