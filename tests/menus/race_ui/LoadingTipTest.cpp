/*
 * Checks that the loading screen of a driver campaign race shows a tip from the pools of its mode,
 * and that those tips fit the screen. Tips are localized texts numbered from 1, and
 * MarvekReferences holds the size of the driver pools. The first tests build the list of permitted
 * texts, load real races and look the drawn tip up in that list. The last one opens the loading
 * canvas without a race and puts the tips into it one after another.
 */
#include <fmt/core.h>

#include "campaigns/driver/MarvekReferences.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scene.h"
#include "menus/race_ui/RandomTipComponent.h"
#include "progression/localization/TextLocalization.h"
#include "support/GameTest.h"

namespace velmora {
namespace {

using ::testing::AnyOfArray;
using ::testing::Not;
using ::testing::StartsWith;

using LoadingTipTest = GameTest;

/// The text of every tip in the pools, in the selected language.
std::vector<std::string> TextsOf(std::initializer_list<std::pair<std::string_view, int>> p_pools) {
    std::vector<std::string> texts;
    for (const auto& [prefix, count] : p_pools) {
        // Numbers run from 1 up to and including the count, so a prefix with count 3 gives the
        // endings 1, 2 and 3, and a count of 0 adds nothing.
        for (int number = 1; number <= count; ++number) {
            texts.push_back(TextLocalization::Localize(fmt::format("{}{}", prefix, number)));
        }
    }
    return texts;
}

/// What the loading screen's tip says, as it was drawn for the last load.
std::string ShownTip() {
    // Inactive objects are searched too, because the loading screen may already be hidden when the
    // race stands on the grid.
    const auto tips = engine::FindAllInScenes<RandomTipComponent>(engine::Search::IncludeInactive);
    EXPECT_EQ(tips.size(), 1u);
    // ASSERT cannot be used in a function that returns a value, so the empty case is handled here,
    // after the expectation has reported it.
    return tips.empty() ? std::string() : tips.front()->Get<engine::Text>()->GetText();
}

TEST_F(LoadingTipTest, DriverCampaignRacesLoadBehindATipOfTheirOwnModeInEveryLanguage) {
    Launch();
    const MarvekExtraTrackData& pools = *MarvekReferences::Instance()->ExtraTrackData;
    for (const std::string_view language : {"en", "de"}) {
        // The language is chosen before TextsOf runs, since the texts are localized at that
        // moment. Lists from the previous language would match no tip.
        ASSERT_TRUE(TextLocalization::SelectLanguage(language));
        const std::vector<std::string> career = TextsOf({{RandomTipComponent::kDriverTipsBoth, pools.TipsRangeBoth},
                                                         {RandomTipComponent::kDriverTipsStory, pools.TipsRangeStory}});
        const std::vector<std::string> championship =
            TextsOf({{RandomTipComponent::kDriverTipsBoth, pools.TipsRangeBoth},
                     {RandomTipComponent::kDriverTipsChampionship, pools.TipsRangeChampionship}});
        // A missing text starts with an asterisk. Without this check a missing tip would be found
        // in the equally missing list and the test would pass.
        ASSERT_THAT(career, Not(testing::Contains(StartsWith("*")))) << language;
        ASSERT_THAT(championship, Not(testing::Contains(StartsWith("*")))) << language;

        // Several loads, so that more than one number of each pool is drawn.
        for (int load = 0; load < 3; ++load) {
            Drive("race chapter1_jacarepagua\nuntil race grid");
            EXPECT_THAT(ShownTip(), AnyOfArray(career)) << language << ", a career race";
            Drive("race chapter1_kyalami easy\nuntil race grid");
            EXPECT_THAT(ShownTip(), AnyOfArray(championship)) << language << ", a championship race";
        }
    }
}

TEST_F(LoadingTipTest, ADriverModeWithoutTipsOfItsOwnOrSharedShowsTheToursTips) {
    Launch();
    MarvekExtraTrackData& pools = *MarvekReferences::Instance()->ExtraTrackData;
    // With the shared and the story pool empty, a career race has nothing of its own to draw from
    // and falls back to the tour's ten tips. The championship pool can stay, as this race does not
    // use it.
    pools.TipsRangeBoth = 0;
    pools.TipsRangeStory = 0;
    const std::vector<std::string> tour = TextsOf({{RandomTipComponent::kTourTips, 10}});
    Drive("race chapter1_jacarepagua\nuntil race grid");
    EXPECT_THAT(ShownTip(), AnyOfArray(tour));
}

class LoadingTipAtFourByThreeTest : public GameTest {
protected:
    // Set in the constructor, so the size is in place before Launch opens the window.
    LoadingTipAtFourByThreeTest() {
        Settings().width = 1024;
        Settings().height = 768;
    }
};

TEST_F(LoadingTipAtFourByThreeTest, EveryDriverCampaignTipFitsTheLoadingScreenAtFullSizeInEveryLanguage) {
    Launch();
    const auto tips = engine::FindAllInScenes<RandomTipComponent>(engine::Search::IncludeInactive);
    ASSERT_EQ(tips.size(), 1u);
    engine::Text& tip = *tips.front()->Get<engine::Text>();
    engine::Object& canvas = *tip.GetObject().Parent()->Parent();
    ASSERT_EQ(canvas.Name(), "loading_canvas");
    // No load is under way, so the canvas is switched on and its entry animation triggered by
    // hand. The second that follows lets the animation bring the tip into view before the probe
    // looks for it.
    canvas.SetActive(true);
    canvas.Get<engine::Animator>()->SetTrigger("load_in");
    StepSeconds(1.0f);

    const MarvekExtraTrackData& pools = *MarvekReferences::Instance()->ExtraTrackData;
    for (const std::string& language : TextLocalization::AvailableLanguages()) {
        TextLocalization::SelectLanguage(language);
        for (const std::string& text :
             TextsOf({{RandomTipComponent::kDriverTipsBoth, pools.TipsRangeBoth},
                      {RandomTipComponent::kDriverTipsStory, pools.TipsRangeStory},
                      {RandomTipComponent::kDriverTipsChampionship, pools.TipsRangeChampionship}})) {
            tip.SetText(text);
            // One frame has to pass so that the new text is drawn before the probe reads the
            // screen.
            Step();
            const engine::TextLayout& layout = tip.LayOut(tip.Get<engine::Box>()->Size());
            // The layout reports the size it really used, so a value below the tip's own means
            // that the text was shrunk to fit its box.
            EXPECT_EQ(layout.FontSize, tip.FontSize()) << language << ", shrunk: " << text;
            EXPECT_LE(layout.LineCount, 2) << language << ": " << text;
            // The probe reads the words as drawn, without the joiners that are never drawn.
            EXPECT_TRUE(engine::CanvasProbe::ShowsText(engine::ReplaceAll(text, "\u2060", ""))) << text;
        }
    }
}

}  // namespace
}  // namespace velmora
