#pragma once

#include "engine/scene/Template.h"

#include <deque>
#include <unordered_set>

namespace VXGameCore {

/// Keeps instances of one template, switched off, so that play neither makes nor destroys them.
template <class T>
class Pool {
public:
    /// With `dynamicSize` an empty pool makes another instance in place of answering none.
    Pool(bool dynamicSize, Template<T> elementTemplate, int initialSize,
        Ref<SceneObject> defaultParent)
        : m_template(std::move(elementTemplate))
        , m_dynamicSize(dynamicSize)
        , m_defaultParent(defaultParent)
    {
        for (int i = 0; i < initialSize; ++i) {
            ReturnElement(CreateElement());
        }
    }

    /// The instance that has waited longest, switched on under `newParent` or the default parent.
    Ref<T> GetElement(Ref<SceneObject> newParent = {}, bool worldPositionStays = true)
    {
        Ref<T> element;
        // A waiting instance dies with the default parent; the pool then passes over it.
        while (!element && !m_elements.empty()) {
            element = m_elements.front();
            m_elements.pop_front();
            m_waiting.erase(element);
        }
        if (!element && m_dynamicSize) {
            element = CreateElement();
        }
        if (element) {
            element->GetObject()->SetParent(newParent ? newParent : m_defaultParent,
                worldPositionStays ? Keep::WORLD : Keep::LOCAL);
            element->GetObject()->SetActive(true);
        }
        return element;
    }

    /// Does nothing for an instance that is already in the pool.
    void ReturnElement(Ref<T> element)
    {
        if (element && m_waiting.insert(element).second) {
            m_elements.push_back(element);
            element->GetObject()->SetParent(m_defaultParent);
            element->GetObject()->SetActive(false);
        }
    }

    /// Destroys the waiting instances; those that are handed out stay.
    void Clear()
    {
        for (const Ref<T>& element : std::exchange(m_elements, {})) {
            if (element) {
                element->GetObject()->Destroy();
            }
        }
        m_waiting.clear();
    }

private:
    Ref<T> CreateElement() const
    {
        const Ref<T> element = m_template.Instantiate(m_defaultParent);
        element->GetObject()->SetName(m_template.GetName());
        return element;
    }

    std::deque<Ref<T>> m_elements;
    std::unordered_set<Ref<T>> m_waiting;
    Template<T> m_template;
    bool m_dynamicSize;
    Ref<SceneObject> m_defaultParent;
};

} // namespace VXGameCore
