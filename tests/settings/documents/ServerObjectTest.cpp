/*
 * Checks how records are filled from JSON responses and written back, and how the documents,
 * caches and products built on them behave. Most tests take the same path: Parsed or ParseResponse
 * fills an object through its class's key table, then the fields, GenerateHashTable or WriteFields
 * show what was kept, and LogWatch shows what was reported. Key tables and factory registrations
 * belong to the process and not to one object, so the test that counts table building needs its
 * classes to be unused before it runs.
 */
#include "settings/catalogue/Inventory.h"
#include "settings/catalogue/LevelDocuments.h"
#include "settings/catalogue/Product.h"
#include "settings/catalogue/ProductSpecialOffer.h"
#include "settings/documents/ServerCache.h"
#include "settings/documents/ServerObjectFactory.h"
#include "settings/documents/SettingsSection.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

using namespace VXServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The numeric defaults are 7 and no row of the test below offers a 7, so a 7 in the result means
// that the old value was kept.
struct Sample : VXZindle::SettingsSection<Sample> {
    int whole = 7;
    int64_t wide = 7;
    float real = 7;
    std::string text = "seven";
    bool flag = true;
    std::vector<int> list { 7 };
    std::vector<std::vector<int>> grid;
    std::optional<std::vector<int>> absentList;
    std::map<std::string, std::map<std::string, int>> tables;
    VXZindle::Price<int64_t> price = 7;

    FIELDS(whole, wide, real, text, flag, list, grid, absentList, tables, price);
};

template <class Document>
Document Parsed(std::string_view response)
{
    Document document;
    // The second argument asks for the whole response to be read at once; with false only the
    // header is read, as the currency test shows.
    document.ParseResponse(Json::Parse(response), true);
    return document;
}

TEST(ServerObject, CastsBetweenNumbersAndTextsAndKeepsWhatDoesNotFit)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. A number outside the
    // field's range is dropped, not cut: 4294967297 is 2^32 + 1, whose low 32 bits are 1, yet the
    // field stays 7. Inside a list a misfit such as null or {} becomes 0 instead, so the elements
    // after it keep their places. An empty list leaves the default [7] standing.
    const struct {
        std::string_view key, value, result, message;
    } cases[] {
        { "whole", "2.5", "2", "Casting from Single to Int32 for server object whole" },
        { "whole", "3.5", "4", "Casting from Single to Int32" },
        { "whole", R"("12")", "12", "Casting from a string to a int for server object whole" },
        { "whole", R"("dozen")", "7", "Casting from a string to a int" },
        { "whole", "4294967297", "7", "Casting from Int64 to Int32" },
        { "whole", "3e9", "7", "Casting from Single to Int32" },
        { "whole", "true", "7", "" },
        { "wide", "12", "12", "" },
        { "wide", "1e30", "7", "Casting from Single to Int64" },
        { "real", "3", "3.0", "" },
        { "real", "1e300", "7.0", "" },
        { "text", "1.5", R"("1.5")", "Casting to a string from a float for server object text" },
        { "text", "4294967297", R"("4294967297")", "Casting to a string from a long" },
        { "wide", R"("12")", "12", "Casting from a string to a long" },
        { "text", "false", R"("seven")", "" },
        { "flag", "0", "true", "" },
        { "flag", "null", "true", "" },
        { "list", "[]", "[7]", "" },
        { "list", "[1, null, {}, 4]", "[1, 0, 0, 4]", "" },
        { "list", "5", "[7]",
            "Could cast server object type Int32 to type ArrayList for key list" },
        { "grid", "[[1], [], [2, 3]]", "[[1], [], [2, 3]]", "" },
        { "absentList", "[]", "null", "" },
        { "tables", R"({ "a": { "b": 1, "c": [] } })", R"({ "a": { "b": 1 } })",
            "Found a ArrayList but expecting a Int32" },
        { "price", "12", "12", "" },
        { "price", "-3", "7", "Refused -3 for server object price: it cannot be negative" },
    };
    for (const auto& [key, value, result, message] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + std::string(value));
        LogWatch log;
        Sample sample;
        sample.ParseResponse(Json::Object({ { std::string(key), Json::Parse(value) } }), true);
        // Comparing the dumped text also compares the kind of value: a 3 read into a float has to
        // come back as 3.0, and a text with its quotes.
        EXPECT_EQ(sample.GenerateHashTable(false)[key].Dump(), Json::Parse(result).Dump());
        // A row without a message demands that Saw answers false; the other rows need their text
        // in the log.
        EXPECT_EQ(log.Saw(message), !message.empty());
        log.TakeErrors(message);
    }
}

TEST(ServerObject, ReadsNestedRecordsAndKeepsThemFromBadOnes)
{
    LogWatch log;
    auto product = Parsed<Product>(R"({
        "client_id": "hat", "description_2": "Tall", "localizedPrice": "free",
        "costs": [{ "value": 60, "related_code": "gems" }], "extra_data": { "cost_url": "a" }
    })");
    EXPECT_EQ(product.clientID, "hat");
    EXPECT_EQ(product.description2, "Tall");
    // The response names this key, yet the field stays empty.
    EXPECT_EQ(product.localizedPrice, "");
    EXPECT_FALSE(product.descriptions);

    product.ParseResponse(Json::Parse(R"({
        "costs": [{ "value": 1 }, 2], "extra_data": { "cost_star_count": 3 }, "descriptions": "x"
    })"),
        true);
    EXPECT_EQ(log.TakeErrors("Could cast server object type"), 2);
    // The bare 2 spoils the whole list. It is neither emptied nor cut to its good first element,
    // so the cost is still the 60 of the first response and not 1. The extra data is merged
    // instead: the second response has no cost_url, and "a" survives beside the new star count.
    ASSERT_EQ(product.costs.size(), 1u);
    EXPECT_EQ(product.costs[0].value, 60);
    EXPECT_EQ(product.extraData->costUrl, "a");
    EXPECT_EQ(product.extraData->costStarCount, 3);
    EXPECT_TRUE(product.descriptions);
}

TEST(ServerObject, MergesDictionariesKeyByKey)
{
    auto inventory = Parsed<Inventory>(R"({ "balances": { "hat": 1, "boot": 2 } })");
    inventory.ParseResponse(Json::Parse(R"({ "balances": { "hat": 5, "boot": null } })"), true);
    // A null neither erases nor zeroes an entry, so boot keeps its 2 while hat goes from 1 to 5.
    EXPECT_THAT(inventory.balances, ElementsAre(Pair("boot", 2), Pair("hat", 5)));
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "hat"), 5);
    EXPECT_EQ(InventoryExtensions::GetInventoryItemBalance(inventory, "sock"), 0);
}

TEST(ServerObject, ReadsOnlyTheHeaderUntilTheRestIsNeeded)
{
    Currency currency;
    currency.ParseResponse(Json::Parse(R"({ "object_id": "c1", "code": "gems" })"), false);
    EXPECT_EQ(currency.GetObjectID(), "c1");
    EXPECT_EQ(currency.code, "");

    // Writing the table needs the remaining fields, so the rest of the response is read here,
    // although nobody asked for code before.
    EXPECT_EQ(currency.GenerateHashTable(false)["code"].AsText(), "gems");
    currency.code = "gold";
    // The rest must not be read a second time: that would put "gems" back over the value assigned
    // above.
    currency.GetCacheDependecies();
    EXPECT_EQ(currency.code, "gold");
    EXPECT_EQ(currency.GenerateHashTable(true), Json::Object());
}

TEST(ServerObject, CloneCopiesEmptyListsToo)
{
    auto source = Parsed<ProductSpecialOffer>(
        R"({ "cooldown_timer": 5000000000, "triggers": [{ "value": 3 }] })");
    auto copy = Parsed<ProductSpecialOffer>(R"({ "locations": ["shop"] })");
    copy.Clone(source);
    // The source has no locations, so a clone that skipped empty lists would leave "shop" in the
    // copy.
    EXPECT_THAT(copy.locations, IsEmpty());
    EXPECT_EQ(copy.cooldownTimer, 5'000'000'000);
    EXPECT_EQ(WriteFields(copy), WriteFields(source));
}

TEST(ServerObject, AFieldMayHaveTwoKeysButAKeyOnlyOneField)
{
    auto level =
        Parsed<GameRequests::Level>(R"({ "stage_ids": ["new"], "minigame_ids": ["old"] })");
    // Both keys lead to the one field. With both in the response stage_ids decides, and the field
    // is then written under the other key as well.
    EXPECT_THAT(level.stageIDs, ElementsAre("new"));
    EXPECT_EQ(level.GenerateHashTable(false)["minigame_ids"].Dump(), R"(["new"])");

    struct TwoFields : ServerObjectBase {
        int first = 0;
        int second = 0;

        void AddMappings(ServerObjectMappings& keys) override
        {
            keys.AddMapping("key", first);
            // The key is already taken by the first field, so this mapping has no effect and the
            // second field stays 0.
            keys.AddMapping("key", second);
        }
    };
    auto twoFields = Parsed<TwoFields>(R"({ "key": 1 })");
    EXPECT_EQ(twoFields.first, 1);
    EXPECT_EQ(twoFields.second, 0);
}

/// Counts the building of its class's key table.
struct Counted : ServerObjectBase {
    // Grows with each call of AddMappings on any object of the class and is not set back, so the
    // expected count of 1 holds only if no Counted was parsed earlier in the process.
    static inline int s_tables = 0;
    int value = 0;

protected:
    void AddMappings(ServerObjectMappings& keys) override
    {
        ++s_tables;
        keys.AddMapping("value", value);
    }
};

struct Holder : ServerObjectBase {
    // Held two containers deep, so the class has to be found through both the map and the vector.
    std::map<std::string, std::vector<Counted>> nested;

protected:
    void AddMappings(ServerObjectMappings& keys) override { keys.AddMapping("nested", nested); }
};

TEST(ServerObject, EachClassBuildsItsKeyTableOnceAndRegistersTheClassesItHolds)
{
    LogWatch log;
    // This has to come before the first Holder is parsed: until then the class has no table, its
    // keys are empty and the question logs an error.
    EXPECT_THAT(ServerObjectMappings::GetKeys(typeid(Holder)), IsEmpty());
    EXPECT_EQ(log.TakeErrors("s_map does not contain type: (anonymous namespace)::Holder"), 1);

    auto holder = Parsed<Holder>(R"({ "nested": { "a": [{ "value": 1 }, { "value": 2 }] } })");
    // The holder's table made a throw-away object of the class that it holds, and built its table.
    EXPECT_EQ(Counted::s_tables, 1);
    EXPECT_THAT(ServerObjectMappings::GetKeys(typeid(Counted)), ElementsAre("value"));
    ASSERT_EQ(holder.nested.at("a").size(), 2u);
    EXPECT_EQ(holder.nested.at("a")[1].value, 2);

    // Each object reads and writes its own fields through the one table.
    Counted first = Parsed<Counted>(R"({ "value": 3 })");
    Counted second = Parsed<Counted>(R"({ "value": 4 })");
    EXPECT_EQ(first.value + second.value, 7);
    EXPECT_EQ(second.GenerateHashTable(false).Dump(), R"({"value":4})");
    EXPECT_EQ(Counted::s_tables, 1);
    EXPECT_TRUE(ServerObjectMappings::GetValue(typeid(Counted), "value"));
    EXPECT_FALSE(ServerObjectMappings::GetValue(typeid(Counted), "other"));
    // A mapped key can be read and written, but mapping alone does not make it uploadable.
    EXPECT_FALSE(ServerObjectMappings::GetUploadable(typeid(Counted), "value"));
}

TEST(ServerDocument, IsNewerOnlyThanAnOlderUnprotectedCopy)
{
    struct Protected : Bank {
        // The protection counts on the copy that is passed in, not on the document that asks.
        bool DisableOverwriteCache() const override { return true; }
    };
    const auto older = Parsed<Bank>(R"({ "updated_on": 1 })");
    const auto newer = Parsed<Bank>(R"({ "updated_on": 2 })");
    const Protected kept;
    // A missing copy counts as older, while equal times, 2 against 2, do not make a document
    // newer.
    EXPECT_TRUE(newer.IsNewer(&older));
    EXPECT_TRUE(older.IsNewer(nullptr));
    EXPECT_FALSE(newer.IsNewer(&newer));
    EXPECT_FALSE(newer.IsNewer(&kept));
}

TEST(ServerDocument, TakesItsTypeFromTheFirstRegistration)
{
    ServerObjectFactory::RegisterType<Bank>("bank");
    // The name is taken, so "bank" goes on creating a Bank. Currency is left without a type name,
    // which is why Initialise gives it an empty objectType and marks it temporary.
    ServerObjectFactory::RegisterType<Currency>("bank");
    EXPECT_FALSE(ServerObjectFactory::CreateInstance("currency"));

    const auto bank = ServerObjectFactory::CreateInstance("bank");
    ASSERT_TRUE(dynamic_cast<Bank*>(bank.get()));
    bank->Initialise("mine");
    EXPECT_EQ(bank->objectType, "bank");

    Currency currency;
    currency.Initialise("mine");
    EXPECT_EQ(currency.objectType, "");
    EXPECT_TRUE(currency.isTempObject);
}

TEST(ServerCache, RequestDataSurvivesItsJson)
{
    // 5000000000 needs more than 32 bits, so a narrowed number on the way through the text would
    // show in the comparison.
    const ServerCache::RequestData sent { Json::Parse(R"({ "a": 1 })"), 5'000'000'000, "/bank",
        "" };
    ServerCache::RequestData read;
    read.FromHashtable(Json::Parse(sent.GetJson()));
    EXPECT_EQ(WriteFields(read), WriteFields(sent));
}

TEST(Product, AnswersItsCostsAndGrants)
{
    using namespace ProductExtensions;
    Product product;
    // A product without costs answers -1, and so does an index beyond either end of the list.
    EXPECT_EQ(GetCost(product), -1);
    EXPECT_EQ(GetCostCurrency(product), "");

    // ReadFields takes names such as relatedCode, where the responses above use related_code.
    ReadFields(product, Json::Parse(R"({
        "objectType": "product",
        "costs": [{ "value": 60, "relatedCode": "gems" }],
        "sideEffects": [
            { "quantity": 100, "relatedCode": "gold" },
            { "quantity": 1, "relatedCode": "hat" },
            { "quantity": 20, "relatedCode": "gold" }
        ]
    })"),
        "product");
    EXPECT_EQ(GetCost(product), 60);
    EXPECT_EQ(GetCostCurrency(product), "gems");
    EXPECT_EQ(GetCostAtIndex(product, 1), -1);
    EXPECT_EQ(GetCostAtIndex(product, -1), -1);
    // Codes keep their order and their duplicates; the quantity adds up the entries of one code,
    // 100 + 20 = 120.
    EXPECT_THAT(GetInventoryItemCodes(product), ElementsAre("gold", "hat", "gold"));
    EXPECT_EQ(GetCurrencyQuantity(product, "gold"), 120);
}

} // namespace
