/*
 * Plays through the menus once for each of ten languages and checks the texts on every screen it
 * opens. The test picks a language in the options, waits for the return to the title, then walks
 * the other screens and hands each one to a shared check against the loaded text table. The
 * current language is shared state, so a click by text key looks for the label in the language now
 * in force.
 */
#include <set>

#include "engine/base/Strings.h"
#include "engine/canvas/CanvasProbe.h"
#include "progression/Lists.h"
#include "progression/localization/TextLocalization.h"
#include "progression/storage/LocalPersistenceProvider.h"
#include "services/social/SocialManager.h"
#include "support/MenuTest.h"

namespace velmora {

namespace {

using testing::IsEmpty;

class LanguageSwitchTest : public MenuTest {
protected:
    /// Nothing on the screen is a missing key, is too long for its box, or is left over from another language.
    static void ExpectScreenIsIn(const std::string& p_language, std::string_view p_screen) {
        SCOPED_TRACE(fmt::format("{} in {}", p_screen, p_language));
        const int column = Lists::IndexOf(TextLocalization::AvailableLanguages(), p_language);
        std::set<std::string> own;
        std::set<std::string> foreign;
        for (const std::string& key : TextLocalization::Keys()) {
            int index = 0;
            // The position of a text within GetAll is taken as its language column. A text that
            // two languages share lands in both sets and so still counts as own.
            for (const std::string& text : *TextLocalization::GetAll(key)) {
                (index++ == column ? own : foreign).insert(engine::ToUpper(text));
            }
        }
        int translated = 0;
        for (const std::string& shown : engine::CanvasProbe::VisibleTexts()) {
            const std::string text = engine::ToUpper(shown);
            translated += own.contains(text) ? 1 : 0;
            // A leading star marks a key without a text, as in *short*.
            EXPECT_FALSE(text.starts_with('*') || (foreign.contains(text) && !own.contains(text))) << shown;
        }
        // At least two texts must be recognised, otherwise an empty screen would pass.
        EXPECT_GT(translated, 1);
        EXPECT_THAT(engine::CanvasProbe::OverflowingTexts(), IsEmpty());
    }

    void Click(const std::string& p_textKey) {
        Drive(fmt::format("click \"{}\"\nwait 0.6", TextLocalization::Localize(p_textKey)));
    }
};

TEST_F(LanguageSwitchTest, MenusFollowEachOfTheTenLanguagesAsItIsChosen) {
    OpenMainMenu();
    // Neighbours in this list differ, so each later pass is a real change of language.
    for (const std::string language : {"pt", "es", "fr", "de", "it", "jp", "kr", "cs", "tw", "en"}) {
        Click("menu_options");
        Click("options_language");
        Drive(fmt::format("click \"languages/{}\"\nwait 0.3", language));
        ASSERT_EQ(TextLocalization::CurrentLanguage(), language);
        ExpectScreenIsIn(language, "languages");
        Press("Escape");
        EXPECT_EQ(PlayerPrefsPersistenceProvider().LoadSynchronous()->SelectedLanguage, language);

        // A new language leads back to the title.
        Drive("until scene title");
        OpenMainMenu();
        Click("menu_options");
        ExpectScreenIsIn(language, "options");
        for (const char* screen : {"options_units", "options_controls"}) {
            Click(screen);
            ExpectScreenIsIn(language, screen);
            Press("Escape");
        }
        Press("Escape");
        ExpectScreenIsIn(language, "main menu");
        Click("menu_challenges");
        ExpectScreenIsIn(language, "challenges");
        Press("Escape");
        SocialManager::Instance().ShowAchievementsUI();
        Drive("wait 0.3");
        ExpectScreenIsIn(language, "achievements");
        Press("Escape");
    }
}

}  // namespace

}  // namespace velmora
