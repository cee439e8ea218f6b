#pragma once

#include "engine/assets/Assets.h"

#include <span>

/// A trained network, from the file `path`.onnx, that runs on the CPU. It takes one square grey
/// image and gives a score for each class.
class NeuralModel : public Asset {
public:
    static AssetRef<NeuralModel> Load(const std::string& path);

    /// `image` holds `side` rows of values from 0 to 1, the top row first.
    virtual std::vector<float> Run(std::span<const float> image, int side) = 0;
};
