#pragma once

#include "engine/assets/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VXZindle {

/// A document of the catalogue. Null stands for none.
template <class T>
using Document = std::shared_ptr<const T>;

template <class T>
using Documents = std::vector<Document<T>>;

/// The currencies, items, products and offers that are baked into the game. A file that is missing
/// or damaged counts as an empty catalogue.
class Catalogue {
public:
    static constexpr std::string_view CACHE_JSON = "Configs/zindle_cache";

    Catalogue();

    /// The documents of those object types, in the file's order.
    template <class T>
    Documents<T> Read(std::initializer_list<std::string_view> objectTypes) const
    {
        Documents<T> documents;
        for (const auto& [id, entry] : m_cacheObjects.Members()) {
            if (std::ranges::count(objectTypes, entry["objectType"].AsText()) > 0) {
                const auto document = std::make_shared<T>();
                OverlayFields(*document, entry);
                documents.push_back(document);
            }
        }
        return documents;
    }

private:
    Json m_cacheObjects;
};

/// The first of the documents whose `field` is `value`.
template <class T, class Owner>
Document<T> FindDocument(
    const Documents<T>& documents, std::string Owner::* field, std::string_view value)
{
    const auto found = std::ranges::find(documents, value, field);
    return found == documents.end() ? nullptr : *found;
}

} // namespace VXZindle
