/*
 * Reads a binary glTF file into a `Model`: its nodes with their meshes, materials and skins, and
 * its animation clips. `Model::Load` fetches the bytes, the reader's constructor parses them, and
 * `Read` converts the result. Nearly all numbers come through `ReadRows`, which checks bounds and
 * applies the mirror as it reads. The mirror has to reach positions, normals, rotations, bind
 * poses, animation keys and triangle order alike, or the parts would no longer agree. Content that
 * does not fit is refused with an exception.
 */
#include "engine/render/ColourSpace.h"
#include "engine/render/Model.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>

namespace {

// glTF is right-handed: X is negated on the way in.
constexpr Vec4 VECTOR_MIRROR { -1, 1, 1, 1 };
// In the order x, y, z, w. Mirroring X keeps turns about X and reverses those about Y and Z: a
// quarter turn about Y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vec4 ROTATION_MIRROR { 1, -1, -1, 1 };

template <class Number>
float ReadAs(const unsigned char* bytes, bool isNormalised)
{
    Number number;
    // Copied because the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof(number));
    // A normalised number is a fraction of its type's largest: the byte 51 becomes 51 / 255 = 0.2.
    const auto range = static_cast<float>(isNormalised ? std::numeric_limits<Number>::max() : 1);
    return static_cast<float>(number) / range;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    // The flag for normalising is passed on only for bytes and shorts, the types for which glTF
    // allows it.
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadAs<uint32_t>(bytes, false);
    default:
        throw ContentError("signed whole numbers are not supported");
    }
}

// Numbers that are missing keep the fallback's: a scale of 2, 3, 4 over ones gives (2, 3, 4, 1),
// and an empty list gives the fallback itself.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback)
{
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

/// Turns one parsed file into a `Model`.
class GltfReader {
public:
    explicit GltfReader(const std::string& bytes)
    {
        std::string error;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&m_file, &error, nullptr,
                reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
            // Only the first line is kept, so that the message fits on one.
            throw ContentError(error.substr(0, error.find('\n')));
        }
    }

    void Read(Model& model) const
    {
        if (m_file.scenes.size() != 1 || m_file.scenes[0].nodes.size() != 1) {
            throw ContentError("a model needs one scene with one root node");
        }
        // Nodes keep the file's order, because children, bones and tracks name them by index. All
        // are read before paths are given out, as a child may come later in the list than its
        // parent.
        for (const tinygltf::Node& node : m_file.nodes) {
            model.nodes.push_back(ReadNode(node));
        }
        model.root = m_file.scenes[0].nodes[0];
        AssignPaths(model, model.root, ".");
        for (const tinygltf::Animation& animation : m_file.animations) {
            model.clips.push_back(ReadClip(animation));
        }
    }

private:
    static void AssignPaths(Model& model, int index, const std::string& path)
    {
        ModelNode& node = model.nodes.at(index);
        // The path doubles as a mark that the node has been reached, which also stops a cycle from
        // recursing without end. The root's path is "." and not empty so that it is marked too.
        if (!std::exchange(node.path, path).empty()) {
            throw ContentError("a node has two parents");
        }
        for (const int child : node.children) {
            // Paths leave the root out: "Arm" below it stays "Arm", and "Hand" below that is
            // "Arm/Hand".
            AssignPaths(model, child, (path == "." ? "" : path + "/") + model.nodes.at(child).name);
        }
    }

    /// A matrix gives four rows; shorter elements are filled up with zeros.
    std::vector<Vec4> ReadRows(int accessorIndex, Vec4 factor = Vec4(1)) const
    {
        const tinygltf::Accessor& accessor = m_file.accessors.at(accessorIndex);
        const tinygltf::BufferView& view = m_file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = m_file.buffers.at(view.buffer).data;
        const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
        const size_t numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const size_t stride = accessor.ByteStride(view);
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // a stride of 16 need 2 * 16 + 12 = 44. The count is held to the buffer's size first,
        // since a huge one could wrap the product round. As a count of zero is refused, the result
        // has at least one row.
        if (accessor.count == 0 || accessor.count > bytes.size()
            || start + (accessor.count - 1) * stride + width * numberSize > bytes.size()) {
            throw ContentError("an accessor does not fit its buffer");
        }
        // Rounds up to whole rows: 3 numbers take (3 + 3) / 4 = 1 row, and 16 take 4.
        const size_t rowsEach = (width + 3) / 4;
        std::vector<Vec4> rows(accessor.count * rowsEach);
        for (size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* from = &bytes[start + element * stride];
            // The rows of one element are filled as a single run of floats, and the factor starts
            // again with each row.
            float* to = &rows[element * rowsEach].x;
            for (size_t i = 0; i < width; ++i) {
                to[i] = ReadNumber(from + i * numberSize, accessor) * (&factor.x)[i % 4];
            }
        }
        return rows;
    }

    ModelNode ReadNode(const tinygltf::Node& source) const
    {
        // glTF stores x, y, z, w, while `Quat` takes w first. Scale is not mirrored below, since a
        // stretch along X is the same in both directions.
        const Vec4 turn = ToVector(source.rotation, { 0, 0, 0, 1 }) * ROTATION_MIRROR;
        ModelNode node {
            .name = source.name,
            .position = ToVector(source.translation, {}) * VECTOR_MIRROR,
            .rotation = Quat(turn.w, turn.x, turn.y, turn.z),
            .scale = ToVector(source.scale, Vec4(1)),
            .children = source.children,
        };
        if (source.mesh < 0) {
            return node;
        }
        MeshData mesh;
        // Each primitive adds one submesh and one material, so the two lists match by index.
        for (const tinygltf::Primitive& primitive : m_file.meshes.at(source.mesh).primitives) {
            AddPrimitive(primitive, mesh);
            node.materials.push_back(ReadMaterial(primitive.material));
        }
        if (source.skin >= 0) {
            node.bones = m_file.skins.at(source.skin).joints;
            mesh.bindPoses = ReadBindPoses(m_file.skins.at(source.skin));
            // Needs both the weights and the bind poses, so it comes after them.
            CheckWeights(mesh);
        }
        node.mesh = Mesh::Create(std::move(mesh));
        return node;
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& mesh) const
    {
        // An attribute that the primitive lacks gives an empty list.
        const auto read = [&](const char* attribute, Vec4 factor = Vec4(1)) {
            const auto found = primitive.attributes.find(attribute);
            return found == primitive.attributes.end() ? std::vector<Vec4>()
                                                       : ReadRows(found->second, factor);
        };
        // Indices in the file count from the primitive's own first vertex, but all primitives
        // share one list here.
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (const Vec4& position : read("POSITION", VECTOR_MIRROR)) {
            mesh.positions.emplace_back(position);
        }
        for (const Vec4& normal : read("NORMAL", VECTOR_MIRROR)) {
            mesh.normals.emplace_back(normal);
        }
        for (const Vec4& colour : read("COLOR_0")) {
            mesh.colours.emplace_back(colour);
        }
        // Fills in what the primitive lacks. Without this, the next primitive's normals and
        // colours would land on this one's vertices.
        mesh.normals.resize(mesh.positions.size(), Maths::UP);
        mesh.colours.resize(mesh.positions.size(), Vec3(1));
        AddWeights(read("JOINTS_0"), read("WEIGHTS_0"), mesh);

        // Indices pass through floats, which hold whole numbers exactly up to 16777216. A
        // primitive without indices has -1 here, which `at` refuses.
        const std::vector<Vec4> indices = ReadRows(primitive.indices);
        // An incomplete last triangle is dropped, as in the loop below: 8 indices count as 6.
        mesh.subMeshes.push_back({ static_cast<uint32_t>(mesh.indices.size()),
            static_cast<uint32_t>(indices.size() / 3 * 3) });
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // The mirror would turn each triangle inside out.
            for (const size_t corner : { i, i + 2, i + 1 }) {
                mesh.indices.push_back(first + Maths::Saturate<uint32_t>(indices[corner].x));
                // Checked against all vertices so far, which include this primitive's.
                if (mesh.indices.back() >= mesh.positions.size()) {
                    throw ContentError("a triangle names a vertex that is not there");
                }
            }
        }
    }

    static void AddWeights(
        const std::vector<Vec4>& bones, const std::vector<Vec4>& weights, MeshData& mesh)
    {
        for (size_t vertex = 0; vertex < bones.size(); ++vertex) {
            // Throws if there are fewer weights than bones.
            const Vec4& weight = weights.at(vertex);
            std::array order { 0, 1, 2, 3 };
            // Puts the strongest bone first: weights of 0.1, 0.6, 0, 0.3 give the order 1, 3, 0,
            // 2, and the bones are picked in the same order.
            std::ranges::sort(order, [&](int a, int b) { return weight[a] > weight[b]; });
            BoneWeights& sorted = mesh.boneWeights.emplace_back();
            for (int i = 0; i < 4; ++i) {
                sorted.bones[i] = Maths::Saturate<uint16_t>(bones[vertex][order[i]]);
                sorted.weights[i] = weight[order[i]];
            }
        }
    }

    static void CheckWeights(const MeshData& mesh)
    {
        // All four bones must exist, even those whose weight is zero.
        const auto fits = [&](const BoneWeights& weights) {
            return std::ranges::max(weights.bones) < mesh.bindPoses.size();
        };
        // A mesh with a skin needs weights for every vertex, so a primitive that has none makes
        // the counts differ.
        if (mesh.boneWeights.size() != mesh.positions.size()
            || !std::ranges::all_of(mesh.boneWeights, fits)) {
            throw ContentError("the weights do not fit the skin");
        }
    }

    std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const
    {
        const Mat4 mirror = Maths::Compose({}, {}, VECTOR_MIRROR);
        const std::vector<Vec4> rows = ReadRows(skin.inverseBindMatrices);
        std::vector<Mat4> poses;
        for (size_t i = 0; i + 3 < rows.size(); i += 4) {
            // Four rows are the four columns of one matrix, as glTF stores them. The mirror is its
            // own inverse: the right one takes a point back to the file's space, and the left one
            // returns the result to ours.
            poses.push_back(mirror * Mat4(rows[i], rows[i + 1], rows[i + 2], rows[i + 3]) * mirror);
        }
        return poses;
    }

    ModelMaterial ReadMaterial(int index) const
    {
        // glTF gives -1 to a primitive without a material.
        if (index < 0) {
            return {};
        }
        const tinygltf::Material& material = m_file.materials.at(index);
        const Vec4 factor = ToVector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        // glTF's factors are linear and have to be converted. Alpha is handed over separately
        // because it is not on the colour curve.
        return { material.name,
            factor == Vec4(1) ? Colour() : ColourSpace::FromLinear(factor, factor.a) };
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const
    {
        ModelClip clip { .name = animation.name };
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            ModelTrack& track = clip.tracks.emplace_back();
            // The file's node index is also the index in `Model::nodes`.
            track.node = channel.target_node;
            track.isStepped = sampler.interpolation == "STEP";
            // Keys get the same mirror as the nodes' resting values, or a node would jump when a
            // clip starts.
            if (channel.target_path == "translation") {
                track.values = ReadRows(sampler.output, VECTOR_MIRROR);
            } else if (channel.target_path == "rotation") {
                track.property = ModelTrack::Property::ROTATION;
                track.values = ReadRows(sampler.output, ROTATION_MIRROR);
            } else {
                track.property = ModelTrack::Property::SCALE;
                track.values = ReadRows(sampler.output);
            }
            for (const Vec4& time : ReadRows(sampler.input)) {
                track.times.push_back(time.x);
            }
            // This also refuses cubic splines, which store three values to a key: 2 keys would
            // come with 6.
            if (track.times.size() != track.values.size()) {
                throw ContentError(fmt::format("\"{}\" needs one value to a key", clip.name));
            }
            // Keys are in rising order in glTF, so the last is the latest, and `ReadRows` has made
            // sure that there is one. The clip lasts as long as its longest track.
            clip.length = std::max(clip.length, track.times.back());
        }
        return clip;
    }

    tinygltf::Model m_file;
};

} // namespace

AssetRef<Model> Model::Load(const std::string& path)
{
    const std::optional<std::string> bytes = Assets::ReadFile(path + ".glb");
    // A file that cannot be read gives null, while one with bad content throws.
    if (!bytes) {
        return nullptr;
    }
    try {
        auto model = std::make_shared<Model>();
        GltfReader(*bytes).Read(*model);
        return model;
    } catch (const std::exception& failure) {
        // Also catches what `at` throws for an index out of range, and puts the file's path before
        // the message.
        throw ContentError(fmt::format("{}.glb: {}", path, failure.what()));
    }
}
