#pragma once

#include "engine/ui/Text.h"

namespace VXCore {

/// The handle through which a pop-up or a widget sets the text, colour and font of a label.
class TextWrapper : public Component {
public:
    void SetText(std::string text) { GetTextComponent()->SetText(std::move(text)); }
    const std::string& GetText() const { return GetTextComponent()->GetText(); }
    /// A graphic that is no text counts as none.
    void SetTextComponent(Ref<Graphic> textComponent)
    {
        m_textComponent = textComponent.As<Text>();
    }
    /// Unless one was given, the text of its own object.
    Ref<Text> GetTextComponent() const
    {
        return m_textComponent ? m_textComponent : GetComponent<Text>();
    }
    void SetColor(Colour color) { GetTextComponent()->SetColour(color); }
    Colour GetColor() const { return GetTextComponent()->GetColour(); }
    void SetFont(AssetRef<Font> font) { GetTextComponent()->SetFont(std::move(font)); }
    AssetRef<Font> GetFont() const { return GetTextComponent()->GetFont(); }

    void CheckContent() const override
    {
        if (!GetTextComponent()) {
            throw ContentError("it needs a textComponent, or a Text on its own object");
        }
    }

private:
    Ref<Text> m_textComponent;

    COMPONENT(TextWrapper, Component, m_textComponent);
};

namespace TextExtensions {

inline void SetTextAlpha(Ref<Text> txt, float alpha)
{
    txt->SetAlpha(std::min(alpha, 1.0f));
}

} // namespace TextExtensions
} // namespace VXCore
