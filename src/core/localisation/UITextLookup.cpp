/*
 * Puts the localised text for a key on the component's own object. Awake and SetText both lead to
 * LookupText, which fetches the text, hands it to SetLocalisedText and then tells the delegate. A
 * key equal to the last one ends early, with no write and no call to the delegate.
 */
#include "core/localisation/UITextLookup.h"

#include "core/facade/Vexmoor.h"
#include "engine/ui/Text.h"

void UITextLookup::CheckContent() const
{
    if (!GetComponent<Text>() && !FindTextField()) {
        throw ContentError("it needs a text on its own object");
    }
}

void UITextLookup::SetText(std::string key)
{
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText()
{
    // The previous key starts out empty, so a component without a key leaves its text as it stands
    // on waking.
    if (m_stringKey == m_prevStringKey) {
        return;
    }
    // Recorded before the delegate is called, so a LookupText from inside OnTextLocalised returns
    // at once unless the key has changed.
    m_prevStringKey = m_stringKey;
    SetLocalisedText(Vexmoor::GetLocalisedText(m_stringKey));
    if (m_delegate) {
        m_delegate->OnTextLocalised();
    }
}

void UITextLookup::SetLocalisedText(std::string value)
{
    const auto isSupported = [](const Text& text, std::string_view name) {
        return text.GetType().name == name;
    };
    const std::vector<Ref<Text>> texts = GetObject()->GetComponents<Text>();
    // The names form the outer loop, so a "Text" wins over a "WorldText" whatever their order on
    // the object.
    for (const std::string_view name : SUPPORTED_TEXT_COMPONENTS) {
        const auto text = std::ranges::find_if(
            texts, [&](const Ref<Text>& candidate) { return isSupported(*candidate, name); });
        if (text != texts.end()) {
            (*text)->SetText(std::move(value));
            return;
        }
    }
    if (std::string* const field = FindTextField()) {
        *field = std::move(value);
    }
}

std::string* UITextLookup::FindTextField() const
{
    for (const Ref<Component>& component : GetObject()->GetComponents<Component>()) {
        if (component == this || component->GetType().name == "Text") {
            continue;
        }
        const FieldList fields = component->GetFields();
        const Field* field = fields.Find("text");
        if (std::string* const text = field ? field->As<std::string>() : nullptr) {
            return text;
        }
    }
    return nullptr;
}
