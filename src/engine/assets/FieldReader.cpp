/*
 * Steps through a JSON document while remembering the way down. Each reader made by `Member` or
 * `Item` points to the one it was taken from, and `Place`, `Path` and `IsInsideList` follow these
 * links upwards. The checked getters end in `Fail`, which puts the place before the complaint.
 */
#include "engine/assets/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>

std::string FieldReader::Place() const
{
    if (!m_parent) {
        return std::string(m_context.place);
    }
    const std::string above = m_parent->Place();
    if (m_parent->m_value.IsArray()) {
        return fmt::format("{}[{}]", above, m_index);
    }
    // The first name after the file follows a colon and later ones a dot: "Shop.json" becomes
    // "Shop.json: objects", and further down "Shop.json: objects[2].name".
    const bool isInsideFile = above.find(": ") != std::string::npos;
    return fmt::format("{}{}{}", above, isInsideFile ? "." : ": ", m_name);
}

bool FieldReader::IsInsideList() const
{
    for (const FieldReader* above = m_parent; above; above = above->m_parent) {
        if (above->m_value.IsArray()) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> FieldReader::Path() const
{
    std::vector<std::string> path;
    // The document's own reader has no parent and adds nothing, so its path is empty. The names
    // are gathered from the inside out and then turned round.
    for (const FieldReader* reader = this; reader->m_parent; reader = reader->m_parent) {
        path.push_back(reader->m_parent->m_value.IsArray() ? std::to_string(reader->m_index)
                                                           : std::string(reader->m_name));
    }
    std::ranges::reverse(path);
    return path;
}

void FieldReader::Fail(std::string_view complaint) const
{
    throw ContentError(fmt::format("{}: {}", Place(), complaint));
}

FieldReader FieldReader::Member(std::string_view name) const
{
    FieldReader member(m_value[name], m_context);
    // The link is a bare pointer. `Member("a").Member("b")` can be used within one expression but
    // not kept, since the reader of "a" ends with that expression.
    member.m_parent = this;
    member.m_name = name;
    return member;
}

FieldReader FieldReader::Item(size_t index) const
{
    // `ItemCount` has already failed by then if the value is no list. Asking for index 2 in a list
    // of two complains that at least 3 items are expected.
    if (index >= ItemCount()) {
        Fail(fmt::format("expected at least {} items", index + 1));
    }
    FieldReader item(m_value.Items()[index], m_context);
    item.m_parent = this;
    item.m_index = index;
    return item;
}

const std::string& FieldReader::Text() const
{
    if (!m_value.IsText()) {
        Fail("expected a text");
    }
    return m_value.AsText();
}

size_t FieldReader::ItemCount() const
{
    if (!m_value.IsArray()) {
        Fail("expected a list");
    }
    return m_value.Items().size();
}

const std::vector<Json::Member>& FieldReader::Members() const
{
    if (!m_value.IsObject()) {
        Fail("expected an object");
    }
    return m_value.Members();
}

void FieldReader::AllowOnly(std::initializer_list<std::string_view> memberNames) const
{
    for (const Json::Member& member : Members()) {
        if (std::ranges::find(memberNames, member.name) == memberNames.end()) {
            Member(member.name).Fail("unknown member");
        }
    }
}
