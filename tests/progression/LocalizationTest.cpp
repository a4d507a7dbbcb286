/*
 * Checks the path of a text from a CSV row to a label on the screen: parsing, loading, choosing a
 * language and refreshing the objects of a running scene. The table and the current language are
 * static in TextLocalization, so within a test each expectation depends on the last language
 * selected. Pictures, system locales and the keys written in the source code are covered too.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "progression/localization/CSVReader.h"
#include "progression/localization/TextLocalization.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using LocalizationTest = GameTest;
using Rows = std::vector<std::vector<std::string>>;
using testing::HasSubstr;

constexpr std::string_view kHeader = "KEY,en,pt,es,fr,de,it,jp,kr,cs,tw\n";

std::string TextOf(std::string_view p_object) {
    return engine::FindObject(p_object)->Get<engine::Text>()->GetText();
}

TEST(CSVReaderTest, SplitsQuotedEscapedAndUnfinishedRows) {
    // The cases fix the odd corners: a doubled quote is one quote, a CRLF inside quotes becomes a
    // plain newline, and a typed \n turns into a line break. Blank rows and a tab before a key are
    // skipped. A trailing comma adds no field, but a quoted empty one does. A row whose quote
    // never closes is dropped whole.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"k,\"a, \"\"b\"\"\",c", {{"k", "a, \"b\"", "c"}}},
        {"k,\"one\r\ntwo\",\"\"\r\n\r\n\tnext,,x,", {{"k", "one\ntwo", ""}, {"next", "", "x"}}},
        {"k,a\\nb", {{"k", "a\nb"}}},
        {"k,v\nlost,\"never closed\nmore", {{"k", "v"}}},
        {"", {}}};
    for (const auto& [text, expected] : cases) {
        CSVReader reader(text);
        Rows rows;
        while (const auto row = reader.ReadCSV()) {
            rows.push_back(*row);
        }
        EXPECT_EQ(rows, expected) << text;
    }
}

TEST_F(LocalizationTest, LabelsFollowAllTenLanguagesWhileTheGameRuns) {
    LoadScene(R"(
- {name: keyed, Text: {}, TextLocalize: {key: race_tutorial}}
- {name: authored, Text: {text: city_02_niteroi}, TextLocalize: {enclose: true, enclose_text: x, force_upper_case: true}}
- {name: free, Text: {text: "12"}, TextLocalize: {}})");
    // Without a key, the component uses the authored text as the key. The x goes on both sides and
    // the capitals cover the accented letter as well.
    EXPECT_EQ(TextOf("authored"), "XNITERÓIX");

    std::set<std::string> shown;
    for (const char* language : {"en", "pt", "es", "fr", "de", "it", "jp", "kr", "cs", "tw"}) {
        ASSERT_TRUE(TextLocalization::SelectLanguage(language));
        shown.insert(TextOf("keyed") + TextOf("authored"));
    }
    // Ten different pairs mean that no language repeated the labels of another.
    EXPECT_EQ(shown.size(), 10u);
    // Holds because tw was the last one selected in the loop.
    EXPECT_EQ(TextOf("authored"), "X尼泰羅伊X");
    EXPECT_EQ(TextOf("free"), "12");
}

TEST_F(LocalizationTest, MissingTextsAndLanguagesShowTheKey) {
    TextLocalization::Init();
    // Only the English cell of short is filled. The empty cells for race_tutorial leave the text
    // that was there before, so it still reads First Lap.
    TextLocalization::Load(std::string(kHeader) + "short,Short\nrace_tutorial,,,\n");
    EXPECT_EQ(TextLocalization::Localize("short"), "Short");
    EXPECT_EQ(TextLocalization::Localize("race_tutorial"), "First Lap");
    TextLocalization::SelectLanguage("de");
    // Texts have no fallback to English; the starred key is shown instead.
    EXPECT_EQ(TextLocalization::Localize("short"), "*short*");

    EXPECT_FALSE(TextLocalization::SelectLanguage("xx"));
    // A refused code also clears the current language, so even known keys show starred afterwards.
    EXPECT_EQ(TextLocalization::CurrentLanguage(), "");
    EXPECT_EQ(TextLocalization::Localize("race_tutorial"), "*race_tutorial*");
}

TEST_F(LocalizationTest, PictureFallsBackToEnglish) {
    LoadScene(
        "- {name: sign, Image: {}, LanguageDependentRawImage: {textures: {en: icons/star.svg, de: icons/lock.svg}}}");
    const auto shown = [] { return engine::FindObject("sign")->Get<engine::Image>()->GetTexture()->Name(); };
    TextLocalization::SelectLanguage("de");
    EXPECT_THAT(shown(), HasSubstr("lock"));
    TextLocalization::SelectLanguage("kr");
    EXPECT_THAT(shown(), HasSubstr("star"));
}

TEST_F(LocalizationTest, SystemLocalesMapToTheGamesCodes) {
    // The game's cs is Simplified Chinese, which is why the Czech cs_CZ ends at English. For
    // Chinese the script outranks the region: zh-Hans-HK gives cs, while zh_HK alone gives tw.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pt_BR", "pt"}, {"ja_JP", "jp"},      {"ko", "kr"},    {"zh_CN", "cs"},       {"zh_TW", "tw"},
        {"cs_CZ", "en"}, {"zh-Hans-HK", "cs"}, {"zh_HK", "tw"}, {"de_AT.UTF-8", "de"}, {"", "en"}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(TextLocalization::LanguageOfLocale(locale), code) << locale;
    }
}

TEST_F(LocalizationTest, EveryKeyThatTheCodeSpellsOutExists) {
    constexpr std::string_view kCall = "Localize(\"";
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
        const std::string code = file.path().extension() == ".cpp" ? engine::ReadFile(file.path()).value() : "";
        for (std::size_t call = code.find(kCall); call != std::string::npos; call = code.find(kCall, call + 1)) {
            const std::size_t start = call + kCall.size();
            const std::size_t end = code.find('"', start);
            // Only a literal that is the whole argument is checked. A key put together from pieces
            // has something other than a bracket after the quote.
            if (code.at(end + 1) == ')') {
                const std::string key = code.substr(start, end - start);
                EXPECT_TRUE(TextLocalization::Exists(key)) << key << " in " << file.path();
                ++found;
            }
        }
    }
    // Guards against a scan that matched nothing and so proved nothing.
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace velmora
