#pragma once

#include "engine/assets/FieldReader.h"
#include "engine/base/TypeName.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Assets are shared, and compared by identity.
template <class T>
using AssetRef = std::shared_ptr<T>;

/// Something loaded once by path and then shared. A path is relative to the asset folder and has
/// no extension: "Sounds/Coin". Each kind of asset offers
///
///     static AssetRef<Kind> Load(const std::string& path);   // none when there is no such file
///
/// and, if a field may hold one written out in place of a path,
///
///     static AssetRef<Kind> Parse(const FieldReader& reader, std::string_view wantedType);
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for an asset that was made by code or written in place.
    const std::string& GetPath() const { return m_path; }
    /// The last piece of the path.
    std::string GetName() const { return m_path.substr(m_path.rfind('/') + 1); }

private:
    friend class Assets;
    std::string m_path;
};

/// Finds files in the asset folders and keeps what was loaded from them. Main thread only.
class Assets {
public:
    /// None when there is no such asset or it is not a `T`. A damaged file throws `ContentError`.
    template <class T>
    static AssetRef<T> Find(std::string_view path)
    {
        // Classes that share a loader share a cache entry, so each file has one identity.
        using Kind = decltype(T::Load(std::string()))::element_type;
        const auto load = [](const std::string& name) -> AssetRef<Asset> { return T::Load(name); };
        return std::dynamic_pointer_cast<T>(FindOrLoad(FullTypeName<Kind>(), path, load));
    }

    /// Throws `ContentError` where `Find` gives none.
    template <class T>
    static AssetRef<T> Load(std::string_view path)
    {
        AssetRef<T> asset = Find<T>(path);
        if (!asset) {
            throw ContentError(DescribeMissing(TypeName<T>(), path));
        }
        return asset;
    }

    /// The folder "assets" beside the running program, or beside one of the folders above it.
    static std::optional<std::filesystem::path> LocateFolder();

    /// Drops every asset that nothing else holds.
    static void UnloadUnused();

    // Files are named with their extension. A name that would leave the asset folders finds
    // nothing.
    static std::optional<std::filesystem::path> FindFile(std::string_view file);
    static std::optional<std::string> ReadFile(std::string_view file);
    /// Throws `ContentError` for text that is not JSON.
    static std::optional<Json> ReadJson(std::string_view file);
    /// Every file below `folder`, sorted.
    static std::vector<std::string> ListFiles(std::string_view folder);

private:
    friend class Engine;
    template <class T>
    friend struct FieldCodec;

    using Loader = AssetRef<Asset> (*)(const std::string& path);
    using Parser = std::function<AssetRef<Asset>()>;

    /// Earlier folders hide later ones. Forgets all that was loaded.
    static void SetFolders(std::vector<std::filesystem::path> folders);
    static AssetRef<Asset> FindOrLoad(std::string_view kind, std::string_view path, Loader load);
    static AssetRef<Asset> FindOrParse(
        std::string_view kind, const Json& json, const Parser& parse);
    static std::string DescribeMissing(std::string_view kind, std::string_view path);
};

/// A path, null, or the asset written in place. Equal texts give the same asset.
template <std::derived_from<Asset> T>
struct FieldCodec<AssetRef<T>> {
    static void Read(AssetRef<T>& field, const FieldReader& reader)
    {
        field = reader.Value().IsNull() ? nullptr : ReadAsset(reader);
    }

    static Json Write(const AssetRef<T>& field) { return field ? Json(field->GetPath()) : Json(); }

private:
    static AssetRef<T> ReadAsset(const FieldReader& reader)
    {
        AssetRef<T> asset;
        if constexpr (requires { T::Parse(reader, ""); }) {
            if (reader.Value().IsObject()) {
                const auto parse = [&reader] { return T::Parse(reader, FullTypeName<T>()); };
                asset = std::dynamic_pointer_cast<T>(
                    Assets::FindOrParse(FullTypeName<T>(), reader.Value(), parse));
                if (!asset) {
                    reader.Fail("expected a " + std::string(TypeName<T>()));
                }
                return asset;
            }
        }
        asset = Assets::Find<T>(reader.Text());
        if (!asset) {
            reader.Fail(Assets::DescribeMissing(TypeName<T>(), reader.Text()));
        }
        return asset;
    }
};
