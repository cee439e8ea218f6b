/*
 * Lays a small picture out as the model's input, runs the model, and picks the digit with the
 * highest probability.
 */
#include "levels/handwriting/MNISTClassifier.h"

#include "engine/render/Picture.h"

std::vector<float> SoftmaxLinqExtension::SoftMax(std::span<const float> scores)
{
    if (scores.empty()) {
        return {};
    }
    // Taking off the highest score changes no ratio, and keeps the powers from overflowing.
    const float highest = std::ranges::max(scores);
    std::vector<float> probabilities;
    float sum = 0;
    for (const float score : scores) {
        sum += probabilities.emplace_back(std::exp(score - highest));
    }
    for (float& probability : probabilities) {
        probability /= sum;
    }
    return probabilities;
}

void MNISTClassifier::CheckContent() const
{
    if (!m_model) {
        throw ContentError("an MNISTClassifier needs a model");
    }
}

int MNISTClassifier::Evaluate(const Picture& image) const
{
    std::array<float, IMAGE_SIZE * IMAGE_SIZE> input;
    for (int row = 0; row < IMAGE_SIZE; ++row) {
        for (int column = 0; column < IMAGE_SIZE; ++column) {
            // The rows are turned over, since row 0 of the input is the picture's highest y. Only
            // red is read, and the picture must measure at least `IMAGE_SIZE` each way.
            input[row * IMAGE_SIZE + column] = image.At(column, IMAGE_SIZE - 1 - row).ToColour().r;
        }
    }
    return PickDigit(m_model->Run(input, IMAGE_SIZE));
}

int MNISTClassifier::PickDigit(std::span<const float> scores)
{
    const std::vector<float> probabilities = SoftmaxLinqExtension::SoftMax(scores);
    int best = NO_DIGIT;
    float top = 0;
    for (int digit = 0; digit < std::ssize(probabilities); ++digit) {
        // On a tie the lower digit wins. There is no least probability, so a scribble also yields
        // a digit; `NO_DIGIT` remains when there are no scores.
        if (probabilities[digit] > top) {
            best = digit;
            top = probabilities[digit];
        }
    }
    return best;
}
