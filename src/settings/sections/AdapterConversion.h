#pragma once

#include "engine/assets/Fields.h"

#include <initializer_list>

namespace VXZindle {

/// A field that the section and its adapter spell differently.
struct RenamedField {
    std::string_view inSection;
    std::string_view inAdapter;
};

/// Makes an adapter from a section of the settings document. Each field goes to the adapter's field
/// of the same name, or of the name that `renamed` gives it, and is left out if there is none. A
/// list of sections gives a list of adapters.
template <class Adapter, class Section>
Adapter ToAdapter(const Section& section, std::initializer_list<RenamedField> renamed = {})
{
    Adapter adapter;
    if constexpr (HasFields<Section>) {
        Json values = WriteFields(section);
        for (const RenamedField& field : renamed) {
            values.Set(field.inAdapter, values[field.inSection]);
        }
        OverlayFields(adapter, values);
    } else {
        for (const auto& element : section) {
            adapter.push_back(ToAdapter<typename Adapter::value_type>(element, renamed));
        }
    }
    return adapter;
}

} // namespace VXZindle
