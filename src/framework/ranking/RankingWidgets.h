#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"
#include "engine/scene/Template.h"

#include <vector>

class Image;
class Text;

namespace VXGameplay {

class RankedPlayer;

/// One row of a ranking: the position, the name and the points of a player. The local player and
/// the first three places may be coloured apart, and the names shrink down the list.
class RankingCell : public BaseBehaviour {
public:
    void Init(Ref<RankedPlayer> player, int position);

private:
    /// Of the points text, which fills in the points.
    TextKey m_pointsFormat { "Ranking.Points" };
    bool m_useLocalisation = false;
    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<Text> m_nameText;
    Ref<Text> m_pointsText;
    Ref<Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    Colour m_otherBackgroundColor { 0, 0, 0, 1 };
    Colour m_playeBackgroundrColor { 0.5f, 0.5f, 0.5f, 1 };
    Colour m_otherTextColor { 0, 0, 0, 1 };
    Colour m_playerTextColor { 0.5f, 0.5f, 0.5f, 1 };
    bool m_colorWinningPositions = true;
    Colour m_firstColor { 1, 0.92156863f, 0.015686275f, 1 };
    Colour m_secondColor { 0.5f, 0.5f, 0.5f, 1 };
    Colour m_thirdColor { 1, 0, 1, 1 };
    Colour m_normalColor { 0, 0, 0, 1 };

    /// As the name text was authored, before any shrinking.
    float m_nameFontSize = 0;

    COMPONENT(RankingCell, BaseBehaviour, m_pointsFormat, m_useLocalisation, m_background, m_icon,
        m_nameText, m_pointsText, m_positionText, m_fontSizeChangePerPosition,
        m_colorLocalPlayerDifferent, m_otherBackgroundColor, m_playeBackgroundrColor,
        m_otherTextColor, m_playerTextColor, m_colorWinningPositions, m_firstColor, m_secondColor,
        m_thirdColor, m_normalColor);
};

/// The whole ranking as it stands when it starts: one row for each player, in order.
class RankingWidget : public BaseBehaviour {
public:
    void Start() override;

private:
    Template<RankingCell> m_cellModel;
    Ref<SceneObject> m_layout;

    COMPONENT(RankingWidget, BaseBehaviour, m_cellModel, m_layout);
};

/// The top of the ranking, kept up to date, and an extra row for the local player when it is
/// further down.
class RealTimeRankingWidget : public BaseBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateRows();

    std::vector<Ref<RankingCell>> m_elements;
    Ref<RankingCell> m_extraElement;

    COMPONENT(RealTimeRankingWidget, BaseBehaviour, m_elements, m_extraElement);
};

} // namespace VXGameplay
