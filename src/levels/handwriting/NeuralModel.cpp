/*
 * Loads an ONNX network through OpenCV's dnn module and serves it behind the abstract model, which
 * keeps OpenCV types out of the header. A file that cannot be read gives null, while an OpenCV
 * exception during loading becomes a ContentError that names the file.
 */
#include "levels/handwriting/NeuralModel.h"

#include <opencv2/dnn.hpp>

namespace {

class OpenCvModel : public NeuralModel {
public:
    explicit OpenCvModel(std::string_view onnx)
        : m_net(cv::dnn::readNetFromONNX(onnx.data(), onnx.size()))
    {
    }

    std::vector<float> Run(std::span<const float> image, int side) override
    {
        const std::array shape { 1, 1, side, side };
        cv::Mat input(static_cast<int>(shape.size()), shape.data(), CV_32F, cv::Scalar(0));
        // A short image leaves the remaining cells at the 0 they were filled with, and a long one
        // is cut off: with a side of 28, at most 784 values are copied.
        std::ranges::copy(image.first(std::min(image.size(), input.total())), input.ptr<float>());
        m_net.setInput(input);
        const cv::Mat scores = m_net.forward();
        return { scores.begin<float>(), scores.end<float>() };
    }

private:
    cv::dnn::Net m_net;
};

} // namespace

AssetRef<NeuralModel> NeuralModel::Load(const std::string& path)
{
    const std::string file = path + ".onnx";
    const std::optional<std::string> bytes = Assets::ReadFile(file);
    if (!bytes) {
        return nullptr;
    }
    // A network this small is done before other threads would have woken.
    cv::setNumThreads(1);
    try {
        return std::make_shared<OpenCvModel>(*bytes);
    } catch (const cv::Exception& failure) {
        throw ContentError(file + ": " + failure.err);
    }
}
