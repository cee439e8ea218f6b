#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/customisation/ObjectCustomisationData.h"

namespace VXGameplay {

/// One look of an object in the world, which shows while its item is equipped.
class ObjectCustomisationItem : public BaseBehaviour {
public:
    const CosmeticItem& Data() const { return m_data; }

    /// Starts following the inventory. It works on an object that is switched off.
    void Config();
    void UpdateItem();
    void ManuallyUpdate(bool enable) { GetObject()->SetActive(enable); }
    /// Stops following the inventory.
    void Clean();

    void CheckContent() const override;

private:
    CosmeticItem m_data;
    bool m_automaticallyUpdate = true;

    COMPONENT(ObjectCustomisationItem, BaseBehaviour, m_data, m_automaticallyUpdate);
};

/// On an object with several looks: sets up every `ObjectCustomisationItem` below it.
class ObjectCustomisationController : public BaseBehaviour {
public:
    void Awake() override { OrganiseCosmetics(); }
    void OnDestroy() override;

    void OrganiseCosmetics();
    /// The object of the first look that shows, or none.
    Ref<SceneObject> GetCurrentCustomization() const;

private:
    std::vector<Ref<ObjectCustomisationItem>> m_cosmetics;

    COMPONENT(ObjectCustomisationController, BaseBehaviour);
};

} // namespace VXGameplay
