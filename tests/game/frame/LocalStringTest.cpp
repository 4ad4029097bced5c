/*
 * Checks the text lookup that follows the player's language: how the language is chosen, which
 * table column is read, how live labels are rewritten, and whether the font chain can draw the
 * result. LocalString keeps its language, table and hooks in static state, so the fixture installs
 * a small table before each test and undoes it afterwards. Get reads the table set with SetTable,
 * InternalGet the built-in one filled by ReadInternalString. The content tests at the end use the
 * shipped built-in texts instead of the small table.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/FixedDevice.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuilder.h"
#include "engine/template/TemplateParser.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LabelTextDrawer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "game/frame/utilities/GlobalUtils.h"
#include "game/frame/localisation/LocalString.h"
#include "game/frame/localisation/LocalStringComponents.h"
#include "game/frame/localisation/LocalTextForLabel.h"
#include "game/frame/utilities/PrefKeys.h"
#include "game/frame/localisation/UITextLocalString.h"
#include "tests/support/TestPaths.h"

namespace zuli {
namespace {

// Columns: key, kr, en, de, hi, ru, br, tw, it, fr, es, jp, tr, cn.
constexpr const char* kTable =
    "text_yes,예,Yes,Ja,हाँ,Да,Sim,是,Sì,Oui,Sí,はい,Evet,是\n"
    "text_exit,나가기,Exit,Verlassen,x,Выход,Sair,離開,Esci,Quitter,Salir,終了,Çıkış,退出\n"
    "msg_two_lines,첫째\\n둘째,First\\nSecond,a,b,c,d,e,f,g,h,i,j,k\n"
    "text_language_english,영어,English,Englisch,a,b,c,d,e,f,g,h,i,j\n"
    "text_language_korean,한국어,Korean,Koreanisch,a,b,c,d,e,f,g,h,i,j\n";

// The columns of kTable begin with kr and en, while languages are numbered from en at 0 and ko at
// 1, so a language number cannot be used directly as a column index. The \\n in the rows is a
// backslash followed by an n, not a line break.
class LocalStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(table_.SetRow(kTable).IsOk());
        LocalString::SetTable(&table_);
        LocalString::ForceInitialize(Language::en);
    }
    // The table pointer and the hook are static. They are cleared before table_ goes, and the hook
    // before the language is set again, because a hook from a test may refer to that test's
    // finished locals.
    void TearDown() override {
        LocalString::SetTable(nullptr);
        LocalString::SetFontLanguageHook({});
        LocalString::ForceInitialize(Language::en);
    }

    localstringList table_;
};

TEST_F(LocalStringTest, LanguageComesFromThePreferenceOrElseTheDevice) {
    struct Case {
        std::optional<int> saved;
        const char* system;
        const char* culture;
        Language expected;
    };
    // A saved 0 to 12 wins over the device. 13 is out of range and gives English even on a Korean
    // device, whereas -1 counts as no choice and leaves the decision to the device. The en device
    // with culture hi-IN shows that the culture can matter as well as the system language.
    // Unsupported languages go to a chosen neighbour, such as ca to es, or else to English, such
    // as sv.
    const Case cases[] = {
        {std::nullopt, "ca", "ca-ES", Language::es},  {std::nullopt, "ar", "ar-EG", Language::fr},
        {std::nullopt, "en", "hi-IN", Language::hi},  {std::nullopt, "en", "en-US", Language::en},
        {std::nullopt, "ko", "ko-KR", Language::ko},  {std::nullopt, "ja", "ja-JP", Language::jp},
        {std::nullopt, "hu", "", Language::de},       {std::nullopt, "uk", "", Language::ru},
        {std::nullopt, "he", "", Language::ru},       {std::nullopt, "pt-BR", "", Language::br},
        {std::nullopt, "zh-Hans", "", Language::cn},  {std::nullopt, "zh-Hant", "", Language::tw},
        {std::nullopt, "el", "", Language::tr},       {std::nullopt, "eu", "", Language::es},
        {std::nullopt, "sv", "sv-SE", Language::en},  {0, "ko", "ko-KR", Language::en},
        {5, "ko", "ko-KR", Language::br},             {12, "en", "", Language::cn},
        {13, "ko", "ko-KR", Language::en},            {-1, "it", "", Language::it},
    };
    engine::Logger logger;
    const auto home = test::FreshTestHome("localstring", "choice");
    for (const Case& c : cases) {
        // All rows share one preference file. Those without a saved value come first, so no value
        // from another row can reach them.
        engine::PlayerPrefs prefs(home / "prefs.json", logger);
        // For rows without a value the key stays absent, which is a different case from a stored
        // -1.
        if (c.saved) prefs.SetInt(PrefKeys::Language, *c.saved);
        LocalString::Initialize(prefs, engine::FixedDevice(c.system, c.culture));
        EXPECT_EQ(LocalString::lang, c.expected) << (c.saved ? *c.saved : -1) << " " << c.system << " " << c.culture;
    }
}

TEST_F(LocalStringTest, GetReadsTheCurrentColumnAsStoredAndInternalGetBreaksLines) {
    // The same rows go into the built-in table, so both lookups can be compared key by key.
    ASSERT_TRUE(LocalString::ReadInternalString(kTable).IsOk());
    struct Case {
        Language lang;
        const char* key;
        const char* get;
        const char* internal;
    };
    // Get returns the stored backslash and n untouched, while InternalGet turns them into a
    // carriage return and line feed. For an unknown language InternalGet falls back to English and
    // skips that conversion.
    const Case cases[] = {
        {Language::en, "text_yes", "Yes", "Yes"},
        {Language::ko, "text_yes", "예", "예"},
        {Language::jp, "text_exit", "終了", "終了"},
        {Language::cn, "text_exit", "退出", "退出"},
        {Language::en, "msg_two_lines", "First\\nSecond", "First\r\nSecond"},
        {Language::ko, "msg_two_lines", "첫째\\n둘째", "첫째\r\n둘째"},
        // Out of range: English, and the built-in text unchanged.
        {static_cast<Language>(40), "msg_two_lines", "First\\nSecond", "First\\nSecond"},
        // A missing key shows itself.
        {Language::de, "text_missing", "text_missing", "text_missing"},
    };
    for (const Case& c : cases) {
        LocalString::ForceInitialize(c.lang);
        EXPECT_EQ(LocalString::Get(c.key), c.get) << c.key << " in " << static_cast<int>(c.lang);
        EXPECT_EQ(LocalString::InternalGet(c.key), c.internal) << c.key << " in " << static_cast<int>(c.lang);
    }
    LocalString::SetTable(nullptr);
    EXPECT_EQ(LocalString::Get("text_yes"), "text_yes") << "no table loaded yet";
}

TEST_F(LocalStringTest, ChangingTheLanguageRewritesLiveLabelsAndSavesTheChoice) {
    engine::EngineConfig config;
    // A folder of its own keeps the language saved by this test away from other tests'
    // preferences.
    config.userDataFolder = test::FreshTestHome("localstring", "change");
    engine::Engine engine(config);
    // Filled inside the build function below, since the labels do not exist until it runs; the
    // references are bound after it returns.
    engine::Text* titleTextPtr = nullptr;
    engine::Text* buttonTextPtr = nullptr;
    // Built as a template is, so the components wake with their keys set.
    engine::GameObject& lobby = engine.BuildTree([&]() -> engine::GameObject& {
        engine::GameObject& root = engine.CreateGameObject("Lobby");
        engine::GameObject& title = engine.CreateGameObject("Title", &root);
        titleTextPtr = &title.AddComponent<engine::Text>();
        title.AddComponent<LocalTextForLabel>().SetString("text_exit");
        engine::GameObject& button = engine.CreateGameObject("Yes", &root);
        buttonTextPtr = &button.AddComponent<engine::Text>();
        button.AddComponent<UITextLocalString>()._key = TextKey::text_yes;
        return root;
    });
    engine::Text& titleText = *titleTextPtr;
    engine::Text& buttonText = *buttonTextPtr;
    engine::GameObject& title = titleText.gameObject();
    engine.Step(1.0f / 60);
    EXPECT_EQ(titleText.text(), "Exit");
    EXPECT_EQ(buttonText.text(), "Yes");

    // A label outside the objects the settings name changes as well.
    engine::GameObject& elsewhere = engine.CreateGameObject("Elsewhere");
    engine::Text& elsewhereText = elsewhere.AddComponent<engine::Text>();
    elsewhere.AddComponent<UITextLocalString>()._key = TextKey::text_exit;
    EXPECT_EQ(elsewhereText.text(), "Exit");

    std::vector<std::string> fontCodes;
    LocalString::SetFontLanguageHook([&](std::string_view code) { fontCodes.emplace_back(code); });
    // The null entry in the list of objects has to be tolerated.
    LocalString::ChangeLanguage(Language::ko, engine.prefs(), {&lobby, nullptr});
    engine.Step(1.0f / 60);
    EXPECT_EQ(titleText.text(), "나가기");
    EXPECT_EQ(buttonText.text(), "예");
    EXPECT_EQ(elsewhereText.text(), "나가기");
    // The choice is stored as the language's number, 1 for Korean; the default of -1 would show
    // that nothing had been saved.
    EXPECT_EQ(engine.prefs().GetInt(PrefKeys::Language, -1), 1);
    // The list opens with the language that was current when the hook was set, followed by the one
    // changed to.
    EXPECT_EQ(fontCodes, (std::vector<std::string>{"en", "ko"}));

    // A new key waits for the next activation.
    title.GetComponent<LocalTextForLabel>()->SetString("text_yes");
    EXPECT_EQ(titleText.text(), "나가기");
    // Switching the object off and on makes the label read its new key; until then it keeps the
    // old text.
    title.SetActive(false);
    title.SetActive(true);
    EXPECT_EQ(titleText.text(), "예");

    // A label without a text component is simply skipped.
    engine::GameObject& bare = engine.CreateGameObject("Bare");
    bare.AddComponent<UITextLocalString>();
    engine.Step(1.0f / 60);
}

TEST_F(LocalStringTest, LanguageNamesAreLocalised) {
    // lang is the language the answer is written in, value the number of the language being named.
    // Numbers outside the range, such as 99 and -3, are named as English: in German that gives
    // "Englisch".
    const struct {
        Language lang;
        int value;
        const char* name;
    } cases[] = {
        {Language::en, 1, "Korean"},  {Language::ko, 1, "한국어"},   {Language::ko, 0, "영어"},
        {Language::de, 99, "Englisch"}, {Language::en, -3, "English"},
        // A name the table lacks shows its key.
        {Language::en, 12, "text_language_chinese_01"},
    };
    for (const auto& c : cases) {
        LocalString::ForceInitialize(c.lang);
        EXPECT_EQ(GlobalUtils::GetLanguage(c.value), c.name) << c.value;
    }
}

TEST_F(LocalStringTest, TemplatesSetTheKeysByName) {
    engine::ComponentRegistry registry;
    // Text and the label components must both be registered before parsing, which looks up the
    // types and checks the key names against the registry.
    engine::RegisterUiComponents(registry);
    RegisterLocalStringComponents(registry);
    const auto description = engine::ParseTemplate("Prefab/UI/Box", R"({
        "components": [{"type": "Text"}, {"type": "LocalTextForLabel", "fields": {"textKey": "text_yes"}}],
        "children": [{"name": "Exit", "components": [{"type": "Text"},
                      {"type": "UITextLocalString", "fields": {"_key": "text_exit"}}]}]
    })", registry);
    ASSERT_TRUE(description) << description.error();
    EXPECT_FALSE(engine::ParseTemplate("Prefab/UI/Bad", R"({"components": [{"type": "UITextLocalString",
        "fields": {"_key": "text_unknown"}}]})", registry)) << "a key that is no TextKey is refused";

    engine::EngineConfig config;
    config.userDataFolder = test::FreshTestHome("localstring", "template");
    engine::Engine engine(config);
    // The language is set before the build, and the texts are read without a step in between, so
    // the labels have to be filled in while the tree is built.
    LocalString::ForceInitialize(Language::ko);
    const auto built = engine::BuildTemplate(engine, *description.value());
    ASSERT_TRUE(built) << built.error();
    EXPECT_EQ(built.value()->GetComponent<engine::Text>()->text(), "예");
    EXPECT_EQ(built.value()->transform().children()[0]->gameObject().GetComponent<engine::Text>()->text(), "나가기");
}

// Every language's texts are drawn with glyphs of the font chain the language switches to.
TEST(LocalStringContentTest, EveryLanguageHasGlyphsInItsFontChain) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::FolderAssetSource assets(std::filesystem::path(source) / "content");
    ASSERT_TRUE(LocalString::ReadInternalString(assets).IsOk());
    engine::FontLibrary fonts;
    // The faces come from the fonts installed on the machine, so the outcome depends on what the
    // system provides for each script.
    ASSERT_TRUE(engine::AddSystemFonts(fonts)) << fonts.lastError();
    engine::LabelTextDrawer drawer(fonts);
    // Japanese is chosen before the drawer is bound, so the check below can only pass if binding
    // itself passes the language on.
    LocalString::ForceInitialize(Language::jp);
    LocalString::BindLabelDrawer(&drawer);
    EXPECT_EQ(drawer.language(), "jp") << "a bound drawer takes the language at once";
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        LocalString::ForceInitialize(static_cast<Language>(lang));
        EXPECT_EQ(drawer.language(), LanguageCode(lang));
        const auto& chain = fonts.Chain(drawer.language());
        for (const char* key : {"text_yes", "text_cancel", "text_exit"}) {
            const std::string text = LocalString::InternalGet(key);
            // Next moves pos past the character it decodes, so the loop has no step of its own.
            for (size_t pos = 0; pos < text.size();) {
                const char32_t cp = engine::utf8::Next(text, pos);
                // InternalGet may put line breaks into a text; they are not drawn and need no
                // glyph.
                if (cp == '\r' || cp == '\n') continue;
                // FaceFor picks a face of the chain for the character, and HasGlyph then confirms
                // that this face really has it.
                EXPECT_TRUE(fonts.HasGlyph(fonts.FaceFor(chain, cp), cp))
                    << LanguageCode(lang) << " " << key << " U+" << std::hex << static_cast<uint32_t>(cp);
            }
        }
    }
    // LocalString would otherwise keep a pointer to a local drawer after the test ends.
    LocalString::BindLabelDrawer(nullptr);
    LocalString::ForceInitialize(Language::en);
    // The loop ended on the last language, cn. Switching to English after unbinding must not reach
    // the drawer, so it still reports cn.
    EXPECT_EQ(drawer.language(), "cn") << "an unbound drawer is left alone";
}

TEST(LocalStringContentTest, BuiltInTableReadsFromTheContentAndServesEveryLanguage) {
    const char* source = std::getenv("ZULI_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::FolderAssetSource assets(std::filesystem::path(source) / "content");
    ASSERT_TRUE(LocalString::ReadInternalString(assets).IsOk());
    // A missing key is returned as its own text, so the non-empty checks below would pass even
    // without this row; its presence is checked first.
    ASSERT_NE(LocalString::InternalString.GetRow("text_yes"), nullptr);
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        LocalString::ForceInitialize(static_cast<Language>(lang));
        EXPECT_FALSE(LocalString::InternalGet("text_yes").empty()) << lang;
    }
    LocalString::ForceInitialize(Language::en);
    EXPECT_EQ(LocalString::InternalGet("text_yes"), "Yes");

    engine::FolderAssetSource empty(std::filesystem::temp_directory_path() / "zuli-no-such-content");
    // A content folder that does not exist has to come back as an error result, not as an empty
    // table reported as read.
    EXPECT_FALSE(LocalString::ReadInternalString(empty).IsOk());
}

TEST(LocalStringContentTest, EveryTextKeyNamesItsValue) {
    // Looks up each entry's key and expects the name stored beside it. Two entries sharing a key
    // under different names would fail here, because one key can give only one name.
    for (const TextKeyEntry& e : kTextKeys) EXPECT_EQ(TextKeyName(e.key), e.name);
    // A number that belongs to no key gives an empty name.
    EXPECT_EQ(TextKeyName(static_cast<TextKey>(5)), "");
}

}  // namespace
}  // namespace zuli
