#pragma once

#include "engine/ui/Text.h"

namespace VXCore {

/// The handle through which a pop-up or a widget sets the text, colour and font of a label,
/// whatever kind of text component draws it.
class TextWrapper : public Component {
public:
    virtual void SetText(std::string text) = 0;
    virtual const std::string& GetText() const = 0;
    /// A graphic that is not of the wrapper's kind counts as none.
    virtual void SetTextComponent(Ref<Graphic> textComponent) = 0;
    virtual Ref<Graphic> GetTextComponent() const = 0;
    virtual void SetColor(Colour color) = 0;
    virtual Colour GetColor() const = 0;
    virtual AssetRef<Font> GetFont() const = 0;
    virtual void SetFont(AssetRef<Font> font) = 0;

    COMPONENT(TextWrapper, Component);
};

/// A text wrapper over the engine's UI text.
class UITextWrapper : public TextWrapper {
public:
    void SetText(std::string text) override { GetUIText()->SetText(std::move(text)); }
    const std::string& GetText() const override { return GetUIText()->GetText(); }
    void SetTextComponent(Ref<Graphic> textComponent) override
    {
        m_textComponent = textComponent.As<Text>();
    }
    /// Unless one was given, the text of its own object.
    Ref<Graphic> GetTextComponent() const override { return GetUIText(); }
    void SetColor(Colour color) override { GetUIText()->SetColour(color); }
    Colour GetColor() const override { return GetUIText()->GetColour(); }
    AssetRef<Font> GetFont() const override { return GetUIText()->GetFont(); }
    void SetFont(AssetRef<Font> font) override { GetUIText()->SetFont(std::move(font)); }

    void CheckContent() const override
    {
        if (!GetUIText()) {
            throw ContentError("it needs a textComponent, or a Text on its own object");
        }
    }

private:
    Ref<Text> GetUIText() const { return m_textComponent ? m_textComponent : GetComponent<Text>(); }

    Ref<Text> m_textComponent;

    COMPONENT(UITextWrapper, TextWrapper, m_textComponent);
};

namespace TextExtensions {

inline void SetTextAlpha(Ref<Text> txt, float alpha)
{
    txt->SetAlpha(std::min(alpha, 1.0f));
}

} // namespace TextExtensions
} // namespace VXCore
