#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/scene/Template.h"

/// A holder that shows one model at a time, as a child of its own object.
class ModelSwapper : public BaseBehaviour {
public:
    /// Sent once a new model stands.
    Event<> ModelUpdatedEvent;

    /// Answers whether a new model was made. An empty template only takes the old one away. A model
    /// that has been moved out of the holder is no longer the holder's to destroy.
    bool UpdateModel(Template<> model, bool force = false);
    void RefreshModel() { UpdateModel(m_currentTemplate, true); }

    /// The model that it made, or else its first child.
    Ref<SceneObject> ModelInstance() const;
    /// In the shooting stage's holders the model comes after two other children.
    Ref<SceneObject> ShootingModelInstance() const { return GetObject()->GetChild(2); }

private:
    bool HoldsOwnModel() const { return m_model && m_model->GetParent() == GetObject(); }

    Template<> m_currentTemplate;
    Ref<SceneObject> m_model;

    COMPONENT(ModelSwapper, BaseBehaviour);
};
