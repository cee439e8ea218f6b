#pragma once

#include <string_view>

namespace internal {

/// What follows "= " in a compiler-made signature such as "auto Name() [T = VXCore::Bootstrap]".
constexpr std::string_view TemplateArgumentOf(std::string_view signature)
{
    const size_t start = signature.find("= ") + 2;
    return signature.substr(start, signature.size() - start - 1);
}

} // namespace internal

/// "Bootstrap" for "VXCore::Bootstrap".
constexpr std::string_view WithoutNamespace(std::string_view name)
{
    const size_t colons = name.rfind("::", name.find('<'));
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

/// The name with its namespace, as in "VXCore::Bootstrap". `T` may be incomplete.
template <class T>
constexpr std::string_view FullTypeName()
{
    return internal::TemplateArgumentOf(__PRETTY_FUNCTION__);
}

/// The name without its namespace, as in "Bootstrap".
template <class T>
constexpr std::string_view TypeName()
{
    return WithoutNamespace(FullTypeName<T>());
}
