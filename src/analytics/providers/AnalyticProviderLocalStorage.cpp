/*
 * Stores events as JSON texts under numbered pages, with the number of pages in use kept beside
 * them. Saving writes at the page that the count names and then raises it; reading walks from page
 * 0 up to the count. The count is loaded from the save at first use and written back after each
 * save or clear, so memory and save agree between calls.
 */
#include "analytics/providers/AnalyticProviderLocalStorage.h"

#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"

namespace VXAnalytics {

using namespace VXCore;

namespace {

constexpr std::string_view ITEM_COUNT_KEY = "item_count";
constexpr std::string_view ITEM_JSON_KEY = "item_json";

void Report(std::string_view line)
{
    Debugger::Log(line, SharedSystems::ANALYTICS);
}

} // namespace

void AnalyticProviderLocalStorage::Initialise()
{
    m_numPages = Zuvadiri::Core()->GetInt(ITEM_COUNT_KEY, 0);
}

// An empty optional means that the count was not read yet, which is not the same as zero pages.
int AnalyticProviderLocalStorage::NumPages()
{
    if (!m_numPages) {
        Initialise();
    }
    return *m_numPages;
}

void AnalyticProviderLocalStorage::SaveEvent(const Hashtable& table)
{
    SaveEvent(std::vector { table });
}

// With 3 pages in use, two tables go to pages 3 and 4, and the stored count becomes 5.
void AnalyticProviderLocalStorage::SaveEvent(const std::vector<Hashtable>& tables)
{
    for (const Hashtable& table : tables) {
        const int page = NumPages();
        try {
            // A table that does not encode makes value() throw, and the handler below keeps the
            // remaining tables going.
            const std::string json = JsonSerializer::JsonEncode(table).value();
            Zuvadiri::Core()->SetString(ITEM_JSON_KEY, json, ToText(page));
            Report(FormatText(
                "AnalyticProviderLocalStorage SaveEvents() json: {0}, now pages: {1}", json, page));
        } catch (const std::exception& failure) {
            Debugger::Error(std::string("SaveEvents has thrown exception: ") + failure.what());
        }
        m_numPages = page + 1;
    }
    // NumPages() also loads the count when the list is empty and the loop never ran. Without that,
    // StorePageCount() would write 0 over the count of an earlier run.
    Report(FormatText("AnalyticProviderLocalStorage SaveEvent() m_numPages: {0}", NumPages()));
    StorePageCount();
}

std::vector<Hashtable> AnalyticProviderLocalStorage::GetAllEvents(bool clear)
{
    Report("AnalyticProviderLocalStorage GetAllEvents()");
    std::vector<Hashtable> events;
    for (int page = 0; page < NumPages(); ++page) {
        try {
            Report(FormatText("AnalyticProviderLocalStorage GetAllEvents() start item: {0}", page));
            const std::string json = Zuvadiri::Core()->GetString(ITEM_JSON_KEY, "", ToText(page));
            Report(
                "AnalyticProviderLocalStorage GetAllEvents() success loaded item, json: " + json);
            const JsonValue decoded = JsonSerializer::JsonDecode(json);
            const auto* table = decoded.As<Hashtable>();
            // A page without text decodes to no table and ends up here as well: it is reported and
            // left out of the result.
            if (table && !table->empty()) {
                events.push_back(*table);
                Report("AnalyticProviderLocalStorage GetAllEvents() success loaded item");
            } else {
                Debugger::Error(
                    "AnalyticProviderLocalStorage GetAllEvents() hashtable is null or empty");
            }
        } catch (const std::exception& failure) {
            Debugger::Error(
                std::string("AnalyticProviderLocalStorage GetAllEvents() has thrown exception: ")
                + failure.what());
        }
    }
    if (clear) {
        // Only the count goes back to 0. The old texts stay until later events are written over
        // them, so nothing may read a page at or above the count.
        m_numPages = 0;
        StorePageCount();
    }
    Report(
        FormatText("AnalyticProviderLocalStorage GetAllEvents() done m_numPages: {0}", NumPages()));
    return events;
}

void AnalyticProviderLocalStorage::StorePageCount() const
{
    Zuvadiri::Core()->SetInt(ITEM_COUNT_KEY, m_numPages.value_or(0));
}

} // namespace VXAnalytics
