/*
 * Tidies a palette's template sets and plays an animator state on request, doing nothing if the
 * animator or the state name is missing.
 */
#include "presentation/debug/EditorAids.h"

#include "engine/animation/Animator.h"

void TemplatePaletteConfig::RemoveDuplicatedAssets()
{
    for (AssetSet& set : assetSets) {
        std::vector<Template<>> kept;
        for (const Template<>& asset : set.assets) {
            // Order is kept: A, B, A becomes A, B. Each set is filtered separately.
            if (std::ranges::find(kept, asset) == kept.end()) {
                kept.push_back(asset);
            }
        }
        set.assets = std::move(kept);
    }
}

void AnimationHelperExample::Play()
{
    // A state that already plays goes on where it is.
    if (m_animator && !m_state.empty() && !m_animator->GetCurrentState().IsName(m_state)) {
        m_animator->Play(m_state);
    }
}

void AnimationHelperExample::RewindThenPlay()
{
    if (m_animator && !m_state.empty()) {
        m_animator->Play(m_state, 0, 0);
    }
}
