/*
 * Parses the baked catalogue once, at construction, and keeps its "cacheObjects" for Read to
 * filter; a ContentError is logged and goes no further.
 */
#include "economy/catalogue/Catalogue.h"

#include "core/logging/Debugger.h"
#include "engine/assets/Assets.h"

VXZindle::Catalogue::Catalogue()
{
    try {
        m_cacheObjects =
            Assets::ReadJson(std::string(CACHE_JSON) + ".json").value_or(Json())["cacheObjects"];
    } catch (const ContentError& error) {
        Debugger::Error(error.what());
    }
}
