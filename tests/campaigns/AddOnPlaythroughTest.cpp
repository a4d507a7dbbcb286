#include <nlohmann/json.hpp>

#include "campaigns/addons/AddOnTrackSelection.h"
#include "campaigns/addons/DLCCampaignSaveData.h"
#include "core/flow/LoadingManager.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/render/Renderable.h"
#include "progression/StaticData.h"
#include "progression/items/GameItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "progression/profile/UserProfilePersistence.h"
#include "support/GameTest.h"
#include "ui/screens/UIStateManager.h"

namespace velmora {
namespace {

/// The buttons of one device, as drive-script lines.
struct Device {
    std::string Confirm;
    std::string Back;
    std::string Up;
    std::string Left;
    std::string Right;
};

const Device kKeys{"key Return", "key Escape", "key Up", "key Left", "key Right"};
const Device kPad{"pad a", "pad b", "pad dpup", "pad dpleft", "pad dpright"};

struct Campaign {
    std::string_view Button;
    std::string_view Tracks;
    std::string_view Prize;
};

const Campaign kSeasonal{"lumbrae", UIStates::LumbraeTrackSelection, UIStates::LumbraeCarSkinPrize};

Campaign CarPackCup(std::string_view p_button) {
    return {p_button, UIStates::QuellinDLCTrackSelection, UIStates::QuellinDLCCarSkinPrize};
}

/// Plays both one-car campaigns from an empty data folder as a person would: through the menus, with one device.
class AddOnPlaythrough : public GameTest {
protected:
    void Press(const std::string& p_line) { Drive(p_line + "\nwait 0.6"); }

    static std::string Top() { return UIStateManager::GetTopActiveState(); }
    static std::string LastSkin() {
        return UserProfilePersistence::Instance().GetUserProfile()->UnlockedCarSkins.back();
    }

    /// The name of the focused object.
    std::string Focus() {
        const std::string path = State()["focus"];
        return path.substr(path.rfind('/') + 1);
    }

    void Repeat(const std::function<void()>& p_action, const std::function<bool()>& p_goal, int p_tries) {
        for (; !p_goal(); --p_tries) {
            if (p_tries == 0) {
                throw std::runtime_error("stuck at " + State().dump());
            }
            p_action();
        }
    }

    /// From wherever the menus are, through the main menu and the chooser, into the campaign's track selection.
    void OpenCampaign(const Campaign& p_campaign) {
        Repeat([&] { Press(m_device.Back); }, [] { return Top() == UIStates::MainMenu; }, 4);
        Repeat([&] { Press(m_device.Right); }, [&] { return Focus() == "campaigns_tile"; }, 4);
        Press(m_device.Confirm);
        Repeat([&] { Press(m_device.Left); }, [&] { return Focus() == p_campaign.Button; }, 6);
        Press(m_device.Confirm);
        Drive("wait 1");
        ASSERT_EQ(Top(), p_campaign.Tracks);
    }

    /// From the track selection to the car screen, where the paints are set up a moment after the car drives in.
    void ToTheCar() {
        Press(m_device.Confirm);
        Drive("wait 1.2");
    }

    /// From the car screen: wins the race in the paint shown, and confirms the results until the track selection is
    /// back and quiet. Each prize screen on the way is noted with the paint just won, and closed.
    void Race(const Campaign& p_campaign) {
        const std::string raceId = StaticData::GetRace()->ItemId;
        const int paint = StaticData::CarColorIndex;
        Press(m_device.Confirm);
        Drive(fmt::format("until scene {}\nautopilot ace\nuntil race results 300\nautopilot off", raceId));
        EXPECT_EQ(State()["race"]["position"], 1) << State()["race"].dump();
        const std::string body = SkinId(StaticData::CarId, paint) + "_high";
        const auto parts = engine::FindObject("player")->GetAllInChildren<engine::MeshRenderer>();
        EXPECT_TRUE(std::ranges::any_of(
            parts, [&](const auto& p_part) { return p_part->GetMesh() && p_part->GetMesh()->Name() == body; }))
            << raceId << " is raced in " << body;
        int quiet = 0;
        Repeat(
            [&] {
                if (LoadingManager::IsLoading() || State()["scene"] != "main_menu") {
                    quiet = 0;
                    Press(m_device.Confirm);
                } else if (Top() == p_campaign.Prize) {
                    quiet = 0;
                    m_prizes.push_back(LastSkin());
                    EXPECT_TRUE(engine::CanvasProbe::ShowsText(TextLocalization::Localize(LastSkin() + "_name")))
                        << "the prize screen shows " << LastSkin();
                    Press(m_device.Back);
                } else {
                    ++quiet;
                    Drive("wait 0.5");
                }
            },
            [&] { return quiet == 3 && Top() == p_campaign.Tracks; }, 60);
    }

    static bool HasProScore(const Campaign& p_campaign, const std::string& p_raceId) {
        const UserProfile& profile = *UserProfilePersistence::Instance().GetUserProfile();
        DLCCampaignSaveData& record = p_campaign.Tracks == UIStates::LumbraeTrackSelection
                                          ? static_cast<DLCCampaignSaveData&>(*profile.LumbraeSaveData)
                                          : static_cast<DLCCampaignSaveData&>(*profile.QuellinDLCSaveData);
        return record.GetRaceData(p_raceId)->HasProScore;
    }

    static std::string SelectedRace() {
        const auto view = engine::FindInScenes<AddOnTrackSelectionView>();
        return view->CurrentCup()->RaceDatas.at(static_cast<std::size_t>(view->SelectedRaceIndex())).RaceId;
    }

    /// Each return opens on the next race not yet on the podium, so confirming all the way wins them in order. A
    /// race won with a coin missed has no pro score, so it is raced again, as a player after the pro paint would.
    void WinEveryRace(const Campaign& p_campaign, const std::vector<std::string>& p_races) {
        for (const std::string& race : p_races) {
            SCOPED_TRACE(race);
            ToTheCar();
            ASSERT_EQ(StaticData::GetRace()->ItemId, race) << "the track selection offers the next race";
            Race(p_campaign);
            for (int again = 0; again < 3 && !HasProScore(p_campaign, race); ++again) {
                Repeat([&] { Press(m_device.Left); }, [&] { return SelectedRace() == race; }, 12);
                ToTheCar();
                Race(p_campaign);
            }
        }
    }

    /// Races the car in each of its paints, stepping to the next one held on the car screen.
    void RaceEveryPaint(const Campaign& p_campaign, int p_paints) {
        std::set<int> raced;
        for (int paint = 0; paint < p_paints; ++paint) {
            ToTheCar();
            for (int step = 0; step < paint; ++step) {
                Press(m_device.Up);
            }
            raced.insert(StaticData::CarColorIndex);
            Race(p_campaign);
        }
        EXPECT_EQ(raced.size(), static_cast<std::size_t>(p_paints)) << "every paint held was chosen";
    }

    static std::vector<std::string> RacesOf(const GameItemContainer& p_items, std::string_view p_cityId) {
        return p_items.GetCityById(p_cityId)->RacesIds;
    }

    Device m_device = kKeys;
    std::vector<std::string> m_prizes;
};

TEST_F(AddOnPlaythrough, AnAceWinsBothCampaignsWithKeysAndAGamepadAndRacesEveryPaintWon) {
    Launch();
    Drive("wait 3\nkey Return\nuntil scene main_menu\nwait 1");

    OpenCampaign(kSeasonal);
    WinEveryRace(kSeasonal, RacesOf(GameItemContainer::LumbraeInstance(), "01_lumbrae_city"));
    EXPECT_THAT(m_prizes, testing::ElementsAre("lumbrae_c3", "lumbrae_c4", "lumbrae_c6", "lumbrae_c5", "lumbrae_c2"));
    RaceEveryPaint(kSeasonal, 6);

    Drive("pad connect");
    m_device = kPad;
    const std::pair<std::string_view, std::string_view> cups[]{
        {"pendrix", "01_halvane_cup"}, {"ostrel_dlc", "02_ostrel_cup"}, {"brisca_dlc", "03_brisca_cup"}};
    std::set<std::string> cars;
    for (const auto& [button, cup] : cups) {
        SCOPED_TRACE(cup);
        m_prizes.clear();
        OpenCampaign(CarPackCup(button));
        WinEveryRace(CarPackCup(button), RacesOf(GameItemContainer::QuellinDLCInstance(), cup));
        const std::string car = StaticData::CarId;
        EXPECT_TRUE(cars.insert(car).second) << "each cup has a car of its own";
        EXPECT_THAT(m_prizes, testing::ElementsAre(SkinId(car, 2), SkinId(car, 3), SkinId(car, 1)));
        RaceEveryPaint(CarPackCup(button), 4);
    }
}

}  // namespace
}  // namespace velmora
