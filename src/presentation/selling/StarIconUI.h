#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <span>

/// One star of a score, which is either full or empty.
class StarIconUI : public BaseBehaviour {
public:
    /// Fills the first `score` stars and empties the rest.
    static void ShowScore(std::span<const Ref<StarIconUI>> stars, int score)
    {
        for (int i = 0; i < std::ssize(stars); ++i) {
            stars[i]->SetIsFull(i < score);
        }
    }

    void SetIsFull(bool isFull)
    {
        m_starFull->SetActive(isFull);
        m_starEmpty->SetActive(!isFull);
    }

private:
    Ref<SceneObject> m_starFull;
    Ref<SceneObject> m_starEmpty;

    COMPONENT(StarIconUI, BaseBehaviour, m_starFull, m_starEmpty);
};

/// A score that stands by itself, as a row of stars.
class CarAttributeScoreUI : public BaseBehaviour {
public:
    void SetScore(int score) { StarIconUI::ShowScore(m_stars, score); }

private:
    std::vector<Ref<StarIconUI>> m_stars;

    COMPONENT(CarAttributeScoreUI, BaseBehaviour, m_stars);
    METHODS(SetScore);
};
