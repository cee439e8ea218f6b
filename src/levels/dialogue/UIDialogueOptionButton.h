#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/render/Sprite.h"

class Button;
class Image;
class Text;

/// One answer in a dialogue, whose colour and icon tell what choosing it will do.
class UIDialogueOptionButton : public BaseBehaviour {
public:
    static constexpr float NO_ICON_WIDTH = 1024;
    static constexpr float ICON_WIDTH = 780;

    struct OptionButtonStyle {
        Colour normal { 0.5f, 0.5f, 0.5f, 1 };
        Colour selected { 1, 1, 1, 1 };
        AssetRef<Sprite> icon;

        FIELDS(normal, selected, icon);
    };

    void UpdateStyle(const OptionButtonStyle& style);

private:
    Ref<Text> m_text;
    Ref<Image> m_icon;
    Ref<Button> m_button;

    COMPONENT(UIDialogueOptionButton, BaseBehaviour, m_text, m_icon, m_button);
};
