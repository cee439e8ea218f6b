#pragma once

#include "levels/characters/CustomerAnimator.h"
#include "levels/characters/ModelSwapper.h"
#include "levels/data/CustomerData.h"

/// The customer's place in a stage. It shows the model of its record, and has it act out the lines
/// of the dialogue.
class CustomerController : public ModelSwapper {
public:
    /// The one that woke last.
    static Ref<CustomerController> Current() { return s_current; }

    void Awake() override;

    const AssetRef<CustomerData>& Data() const { return m_customerData; }
    void SetData(AssetRef<CustomerData> data);
    void ProcessData();

    /// Of the model now shown.
    Ref<::CustomerAnimator> CustomerAnimator() const { return m_customerAnimator; }

private:
    void FindAnimator();
    void OnDialogueProcessed(const DialogueNodeData& node);

    static inline Ref<CustomerController> s_current;

    AssetRef<CustomerData> m_customerData;
    Ref<::CustomerAnimator> m_customerAnimator;

    COMPONENT(CustomerController, ModelSwapper, m_customerData);
};
