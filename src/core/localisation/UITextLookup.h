#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"

/// Fills the text of its own object with a localised text, when it wakes and whenever its key
/// changes.
class UITextLookup : public BaseBehaviour {
public:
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
    TextKey m_stringKey;
    std::string m_prevStringKey;
    Ref<IDelegate> m_delegate;

    COMPONENT(UITextLookup, BaseBehaviour, m_stringKey);
};
