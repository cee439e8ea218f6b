#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/customisation/ObjectCustomisationData.h"

class AnimatorHelper;
class Button;
class Image;
class Text;

namespace VXGameplay {

class ObjectCustomisationScreen;

/// The tab of one category on the customisation screen. It listens to the button beside it.
class ObjectCustomisationCategoryUIItem : public BaseBehaviour {
public:
    void Awake() override;
    void Config(Ref<ObjectCustomisationScreen> screen, CosmeticCategory categoryData);

    virtual void TabClicked();
    virtual void SetSelected();
    virtual void SetDeselected();

    const CosmeticCategory& CategoryData() const { return m_categoryData; }
    Ref<Button> GetButton() const { return m_button; }

private:
    Ref<AnimatorHelper> m_animator;
    // Either may be left out.
    Ref<Image> m_displayImage;
    Ref<Text> m_displayText;

    Ref<Button> m_button;
    Ref<ObjectCustomisationScreen> m_screen;
    CosmeticCategory m_categoryData;

    COMPONENT(ObjectCustomisationCategoryUIItem, BaseBehaviour, m_animator, m_displayImage,
        m_displayText);
};

} // namespace VXGameplay
