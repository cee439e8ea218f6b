#pragma once

#include "settings/documents/ServerObjectDocument.h"

#include <typeindex>

namespace VXServer {

/// Ties the object-type texts of server documents to their classes. It starts empty.
class ServerObjectFactory {
public:
    /// The first class registered for a text holds.
    template <std::derived_from<ServerObjectDocument> T>
    static void RegisterType(std::string_view objectType)
    {
        if (Find(objectType)) {
            return;
        }
        s_types.push_back({ std::string(objectType), typeid(T),
            []() -> std::unique_ptr<ServerObjectDocument> { return std::make_unique<T>(); } });
    }

    /// Null for a text that is not registered.
    static std::unique_ptr<ServerObjectDocument> CreateInstance(std::string_view objectType);
    /// The first text that makes that class.
    static std::optional<std::string> GetObjectType(std::type_index type);

private:
    struct Registration {
        std::string objectType;
        std::type_index type;
        std::unique_ptr<ServerObjectDocument> (*create)();
    };

    static const Registration* Find(std::string_view objectType);

    static inline std::vector<Registration> s_types;
};

} // namespace VXServer
