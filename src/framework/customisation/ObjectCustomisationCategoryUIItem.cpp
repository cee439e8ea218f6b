/*
 * Shows one category as a tab and hands its clicks to the screen. Config supplies the screen and
 * the category, so it has to run before the first click. The screen calls back SetSelected and
 * SetDeselected, which only play an animation.
 */
#include "framework/customisation/ObjectCustomisationCategoryUIItem.h"

#include "core/animation/AnimatorHelper.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/customisation/ObjectCustomisationEvents.h"
#include "framework/customisation/ObjectCustomisationScreen.h"

namespace VXGameplay {

void ObjectCustomisationCategoryUIItem::Awake()
{
    m_button = GetComponent<Button>();
    m_button->OnClick().Subscribe(this, &ObjectCustomisationCategoryUIItem::TabClicked);
}

void ObjectCustomisationCategoryUIItem::Config(
    Ref<ObjectCustomisationScreen> screen, CosmeticCategory categoryData)
{
    m_screen = screen;
    // The parameter is moved from here, so the lines below read the member instead.
    m_categoryData = std::move(categoryData);
    if (m_displayImage) {
        m_displayImage->SetSprite(m_categoryData->displayImage);
    }
    if (m_displayText) {
        m_displayText->SetText(Vexmoor::GetLocalisedText(m_categoryData->displayText));
    }
}

void ObjectCustomisationCategoryUIItem::TabClicked()
{
    m_screen->CategoryTabPressed(this);
    ObjectCustomisationEvents::SendCategorySelected(m_categoryData);
}

void ObjectCustomisationCategoryUIItem::SetSelected()
{
    m_animator->Play("Selected");
}

void ObjectCustomisationCategoryUIItem::SetDeselected()
{
    m_animator->Play("Normal");
}

} // namespace VXGameplay
