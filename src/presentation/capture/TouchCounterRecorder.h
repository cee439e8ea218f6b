#pragma once

#include "core/behaviour/BaseBehaviour.h"

/// Counts where presses land on a coarse grid over the screen, one byte to a cell, and exports the
/// counts as Base64 text. In web-page mode the hosting page reports the presses instead of the
/// pointer.
class TouchCounterRecorder : public BaseBehaviour {
public:
    void StartHeatMap(bool isHTML);
    void ResetHeatMap();
    void StopHeatMap() { m_startedHeatMap = false; }
    /// In pixels from the screen's bottom left.
    void RecordMousePress(float x, float y);
    /// In pixels from the screen's top left, as the page measures.
    void UpdateCounter(float x, float y);
    /// Also kept as the last export.
    std::string GetBase64();

    const std::vector<uint8_t>& GetGrid() const { return m_gridCounterData; }

    void Awake() override { ClearGrid(); }
    void Update() override;

private:
    void ClearGrid();
    void Count(float x, float rowFromTop);

    /// Columns and rows.
    Vec2i m_recordGridSize { 5, 10 };
    bool m_enableDebug = true;
    Colour m_cellColor { 1, 1, 1, 1 };
    float m_fontSizeFactor = 0.5f;
    std::string m_base64;
    /// Row by row from the top left cell.
    std::vector<uint8_t> m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;

    COMPONENT(TouchCounterRecorder, BaseBehaviour, m_recordGridSize, m_enableDebug, m_cellColor,
        m_fontSizeFactor);
    METHODS(ResetHeatMap, StopHeatMap);
};
