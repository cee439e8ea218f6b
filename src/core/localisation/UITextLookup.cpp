#include "core/localisation/UITextLookup.h"

#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"

void UITextLookup::CheckContent() const
{
    if (!GetComponent<Text>()) {
        throw ContentError("it needs a Text on its own object");
    }
}

void UITextLookup::SetText(std::string key)
{
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText()
{
    if (m_stringKey == m_prevStringKey) {
        return;
    }
    m_prevStringKey = m_stringKey;
    SetLocalisedText(Vexmoor::GetLocalisedText(m_stringKey));
    if (m_delegate) {
        m_delegate->OnTextLocalised();
    }
}

void UITextLookup::SetLocalisedText(std::string value)
{
    if (const Ref<Text> text = GetComponent<Text>()) {
        text->SetText(std::move(value));
    }
}
