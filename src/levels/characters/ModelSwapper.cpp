/*
 * Replaces the model under a holder, and skips the work when the same template is asked for again
 * without force.
 */
#include "levels/characters/ModelSwapper.h"

bool ModelSwapper::UpdateModel(Template<> model, bool force)
{
    if (!force && model == m_currentTemplate) {
        return false;
    }
    m_currentTemplate = std::move(model);
    // Checked before the reference is dropped, so a model since given another parent survives the
    // swap.
    if (HoldsOwnModel()) {
        m_model->DestroyImmediately();
    }
    m_model = {};
    if (!m_currentTemplate) {
        return false;
    }
    m_model = m_currentTemplate.Instantiate(GetObject());
    m_model->SetLocalPosition({});
    m_model->SetLocalRotation({});
    ModelUpdatedEvent.Send();
    return true;
}

Ref<SceneObject> ModelSwapper::ModelInstance() const
{
    return HoldsOwnModel() ? m_model : GetObject()->GetChild(0);
}
