#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "levels/handwriting/NeuralModel.h"

struct Picture;

namespace SoftmaxLinqExtension {

/// Turns scores of any size into probabilities that add up to 1.
std::vector<float> SoftMax(std::span<const float> scores);

} // namespace SoftmaxLinqExtension

/// Tells which digit a small picture shows.
class MNISTClassifier : public BaseBehaviour {
public:
    static constexpr int IMAGE_SIZE = 28;
    static constexpr int NO_DIGIT = -1;

    void CheckContent() const override;

    /// `image` is `IMAGE_SIZE` pixels square, with bright strokes on a dark ground.
    int Evaluate(const Picture& image) const;
    /// Of equals, the lower digit; `NO_DIGIT` when none has any probability.
    static int PickDigit(std::span<const float> scores);

private:
    AssetRef<NeuralModel> m_model;

    COMPONENT(MNISTClassifier, BaseBehaviour, m_model);
};
