/*
 * Stores a scene reference as its bare name; an empty name skips the scene check, while an unknown
 * one is reported through the reader.
 */
#include "core/scenes/SceneReference.h"

#include "engine/scene/Scenes.h"

#include <fmt/core.h>

void FieldCodec<VXCore::SceneReference>::Read(
    VXCore::SceneReference& field, const FieldReader& reader)
{
    if (!reader.Text().empty() && !Scenes::Exists(reader.Text())) {
        reader.Fail(fmt::format("there is no scene \"{}\"", reader.Text()));
    }
    field.m_name = reader.Text();
}

Json FieldCodec<VXCore::SceneReference>::Write(const VXCore::SceneReference& field)
{
    return field.m_name;
}
