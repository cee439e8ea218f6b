/*
 * Tests how a language file is chosen, read and replaced, and how its texts reach the facade and
 * the labels in a scene. Most tests write a language file, select the language on m_texts and look
 * texts up by dotted path. Those that go through Vexmoor or a prefab first pass m_texts to
 * InitialiseLocalisationZuvadiri, since these callers take no manager of their own.
 */
#include "core/facade/Vexmoor.h"
#include "core/localisation/TextManager.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

using namespace VXCore;
using testing::HasSubstr;

namespace {

// A failed lookup returns this text instead of throwing, so the tests compare against it.
constexpr std::string_view MISSING = "-KEY NOT FOUND-";

/// A text that is none of the engine's.
class Caption : public Component {
public:
    std::string text;

    COMPONENT(Caption, Component, text);
};

class Localisation : public EngineTest {
protected:
    // The id names the file and, unless a locale is given, is also the locale stated inside it; a
    // differing locale makes a misfiled language. Doubled braces in the format string come out as
    // single ones.
    void WriteLanguage(
        std::string_view id, std::string_view text, int version = 1, std::string_view locale = "")
    {
        WriteAsset(fmt::format("Configs/Localisation/Localisation_{}.json", id),
            fmt::format(R"({{ "locale": "{}", "version": {}, "text": {} }})",
                locale.empty() ? id : locale, version, text));
    }

    TextManager m_texts;
};

TEST_F(Localisation, FallsBackToTheBareLanguageAndThenToEnglish)
{
    WriteLanguage("pt", "{}");
    WriteLanguage("pt_PT", "{}");
    WriteLanguage("a.b/c", "{}");
    // pt_BR has no file and is cut to pt; xx_YY finds neither xx_YY nor xx. Nothing stands before
    // the underscore in _pt, so it ends at English. The id a.b/c is refused although a file was
    // written for it.
    const std::pair<std::string_view, std::string_view> cases[] { { "pt_PT", "pt_PT" },
        { "pt_BR", "pt" }, { "xx_YY", "en" }, { "", "en" }, { "_pt", "en" }, { "a.b/c", "en" } };
    for (const auto& [asked, chosen] : cases) {
        m_texts.SetCurrentLanguage(asked);
        EXPECT_EQ(m_texts.GetCurrentLanguage(), chosen) << asked;
    }
    EXPECT_EQ(m_texts.Get("ForceUpgrade.Button"), "Update");
}

TEST_F(Localisation, FindsTextsByPathAndArraysByFullKey)
{
    WriteLanguage("fr", R"({ "Shop": { "Open": "Ouvert", "Tips": ["a", "b", "c"] } })");
    m_texts.SetCurrentLanguage("fr");
    EXPECT_EQ(m_texts.Get("Shop.Open"), "Ouvert");
    // Shop is a table, Shop.Open.Late goes on past a text, Shop.Tips is an array and Open lacks
    // its parent, so none of them leads to a single text.
    for (const char* key : { "Shop", "Shop.Open.Late", "Shop.Tips", "Open", "", "." }) {
        EXPECT_EQ(m_texts.Get(key), MISSING) << key;
    }
    // Contains answers for the table Shop but not for the path Shop.Open, unlike Get.
    EXPECT_TRUE(m_texts.Contains("Shop"));
    EXPECT_FALSE(m_texts.Contains("Shop.Open"));
    EXPECT_THAT(m_texts.GetAll("Shop.Tips"), testing::ElementsAre("a", "b", "c"));
    // The three tips have the indices 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(m_texts.Get("Shop.Tips", 3), MISSING);
    EXPECT_EQ(m_texts.GetRandom("Nothing"), MISSING);
}

TEST_F(Localisation, OnlyAHigherVersionReplacesALanguage)
{
    // The columns are the version written, its text and the text then shown. The second file
    // repeats version 1 and is ignored; version 2 gets through.
    const std::tuple<int, std::string_view, std::string_view> steps[] { { 1, "first", "first" },
        { 1, "same", "first" }, { 2, "newer", "newer" } };
    for (const auto& [version, written, shown] : steps) {
        WriteLanguage("fr", fmt::format(R"({{ "A": "{}" }})", written), version);
        m_texts.SetCurrentLanguage("fr");
        EXPECT_EQ(m_texts.Get("A"), shown);
    }
    // The file is named de but states the locale nl, so it is not taken and the French text stays
    // in use.
    WriteLanguage("de", R"({ "A": "misfiled" })", 1, "nl");
    m_texts.SetCurrentLanguage("de");
    EXPECT_EQ(m_texts.Get("A"), "newer");
}

TEST_F(Localisation, ADamagedFileKeepsWhatCameBeforeTheFault)
{
    // B is a number where a text is expected. Reading stops there, so A is already stored and C is
    // never reached.
    WriteLanguage("fr", R"({ "A": "kept", "B": 7, "C": "lost" })");
    m_texts.SetCurrentLanguage("fr");
    EXPECT_EQ(m_log.TakeErrors("The text file is not in JSON format, "), 1);
    EXPECT_EQ(m_texts.Get("A"), "kept");
    EXPECT_EQ(m_texts.Get("C"), MISSING);
}

TEST_F(Localisation, ATextThatItsArgumentsDoNotFitIsGivenUnfilled)
{
    WriteLanguage("fr", R"({ "Sum": "{0} et {1}" })");
    m_texts.SetCurrentLanguage("fr");
    Zuvadiri::InitialiseLocalisationZuvadiri(&m_texts);
    EXPECT_EQ(Vexmoor::GetLocalisedText("Sum", { 1, "deux" }), "1 et deux");
    // The pattern needs two arguments and gets one: the raw pattern comes back and the logged
    // error names the key.
    EXPECT_EQ(Vexmoor::GetLocalisedText("Sum", { 1 }), "{0} et {1}");
    EXPECT_EQ(m_log.TakeErrors("Sum"), 1);
}

TEST_F(Localisation, ALabelFillsTheTextOfItsObjectWhateverItsKind)
{
    m_texts.SetCurrentLanguage("en");
    Zuvadiri::InitialiseLocalisationZuvadiri(&m_texts);
    for (const std::string_view kind : { "Text", "WorldText", "Caption" }) {
        SCOPED_TRACE(kind);
        WriteAsset(fmt::format("Prefabs/{}.json", kind),
            fmt::format(R"({{ "components": {{ "{}": {{}},
                "UITextLookup": {{ "stringKey": "ForceUpgrade.Button" }} }} }})",
                kind));
        const Ref<SceneObject> label = Template<>(fmt::format("Prefabs/{}", kind)).Instantiate();
        const Ref<Text> text = label->GetComponent<Text>();
        // Text and WorldText are both found as Text; for Caption that lookup gives null and the
        // field of the component is read instead.
        EXPECT_EQ(text ? text->GetText() : label->GetComponent<Caption>()->text, "Update");
        label->DestroyImmediately();
    }
    WriteAsset("Prefabs/Bare.json",
        R"({ "components": { "UITextLookup": { "stringKey": "ForceUpgrade.Button" } } })");
    EXPECT_THAT([] { Template<>("Prefabs/Bare").Instantiate(); },
        testing::ThrowsMessage<ContentError>(HasSubstr("it needs a text on its own object")));
}

TEST_F(Localisation, AnAuthoredKeyThatEnglishLacksIsAnErrorOfContent)
{
    WriteAsset("Prefabs/Label.json",
        R"({ "components": { "Text": {}, "UITextLookup": { "stringKey": "ForceUpgrade.Typo" } } })");
    EXPECT_THAT([] { Template<>("Prefabs/Label").Instantiate(); },
        testing::ThrowsMessage<ContentError>(
            testing::AllOf(HasSubstr("Prefabs/Label.json"), HasSubstr("ForceUpgrade.Typo"))));
}

} // namespace
