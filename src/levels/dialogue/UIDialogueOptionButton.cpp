/*
 * Applies a style to an answer's button: its colours, its icon and the width left for the text.
 */
#include "levels/dialogue/UIDialogueOptionButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIDialogueOptionButton::UpdateStyle(const OptionButtonStyle& style)
{
    // Starts from the button's present colours, so that those not set below keep their values.
    ColourSet colours = m_button->GetColours();
    colours.normal = colours.highlighted = style.normal;
    colours.pressed = colours.selected = style.selected;
    m_button->SetColours(colours);

    const Ref<RectTransform> textArea = m_text->GetComponent<RectTransform>();
    // Only the width changes, to 780 beside an icon and 1024 without one.
    textArea->SetSizeDelta({ style.icon ? ICON_WIDTH : NO_ICON_WIDTH, textArea->GetSizeDelta().y });
    m_icon->SetSprite(style.icon);
    m_icon->GetObject()->SetActive(style.icon != nullptr);
}
