#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"

#include <array>

/// Fills the text of its own object with a localised text, when it wakes and whenever its key
/// changes: the interface's text, else the one that stands in the scene, else the field "text" of
/// any other of its components.
class UITextLookup : public BaseBehaviour {
public:
    static constexpr std::array<std::string_view, 2> SUPPORTED_TEXT_COMPONENTS { "Text",
        "WorldText" };

    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    void Awake() override { LookupText(); }
    void CheckContent() const override;

    void SetText(std::string key);
    void LookupText();
    void SetLocalisedText(std::string value);
    void SetDelegate(Ref<IDelegate> delegate) { m_delegate = delegate; }

private:
    /// The first of its components, but the texts, with a field "text" that holds a string.
    std::string* FindTextField() const;

    TextKey m_stringKey;
    std::string m_prevStringKey;
    Ref<IDelegate> m_delegate;

    COMPONENT(UITextLookup, BaseBehaviour, m_stringKey);
};
