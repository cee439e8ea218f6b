/*
 * Turns press positions into cell counts and the counts into Base64 text. Pointer presses arrive
 * through Update and are flipped to count from the top, while presses from a page come through
 * UpdateCounter already measured that way; both end in Count. The started flag gates only Update,
 * not the direct calls.
 */
#include "presentation/capture/TouchCounterRecorder.h"

#include "core/security/Base64.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

#include <cmath>

void TouchCounterRecorder::StartHeatMap(bool isHTML)
{
    m_isHTML = isHTML;
    ClearGrid();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::ResetHeatMap()
{
    // Unlike StartHeatMap, this also drops the last export, and it keeps the current input mode.
    ClearGrid();
    m_base64.clear();
    m_startedHeatMap = true;
}

void TouchCounterRecorder::ClearGrid()
{
    // A grid is at least one cell each way.
    m_recordGridSize = glm::max(m_recordGridSize, 1);
    m_gridCounterData.assign(static_cast<size_t>(m_recordGridSize.x) * m_recordGridSize.y, 0);
}

void TouchCounterRecorder::Update()
{
    if (m_startedHeatMap && !m_isHTML && Input::WasPressedThisFrame()) {
        const Vec2 position = Input::GetPosition();
        RecordMousePress(position.x, position.y);
        GetBase64();
    }
}

void TouchCounterRecorder::RecordMousePress(float x, float y)
{
    const auto height = static_cast<float>(Engine::Get().GetScreenSize().y);
    Count(x, height - y);
}

void TouchCounterRecorder::UpdateCounter(float x, float y)
{
    Count(x, y);
    GetBase64();
}

void TouchCounterRecorder::Count(float x, float rowFromTop)
{
    // On a 1000 by 2000 screen with 5 by 10 cells, a press at x 450 and 900 from the top falls in
    // column 2 and row 4, so its index is 5 * 4 + 2 = 22.
    const Vec2 screen(Engine::Get().GetScreenSize());
    const Vec2 grid(m_recordGridSize);
    if (screen.x <= 0 || screen.y <= 0) {
        return;
    }
    const float row = std::floor(rowFromTop * grid.y / screen.y);
    const float column = std::floor(x * grid.x / screen.x);
    const float index = grid.x * row + column;
    // A press outside the grid's cells, or one that is not a number, counts nowhere.
    if (std::isnan(index) || index < 0 || index >= static_cast<float>(m_gridCounterData.size())) {
        return;
    }
    ++m_gridCounterData[static_cast<size_t>(index)];
}

std::string TouchCounterRecorder::GetBase64()
{
    m_base64 = VXCore::Base64::Encode(std::string_view(
        reinterpret_cast<const char*>(m_gridCounterData.data()), m_gridCounterData.size()));
    return m_base64;
}
