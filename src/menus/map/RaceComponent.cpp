/*
 * Fills a race's card from the race and the player's record of it, and reports the selected race
 * to the owner. Initialize must run first, because it stores the owner that selection uses.
 * SetupRace then stores the race, looks up the record and calls the card's own Fill, which picks
 * the qualifying limit and the pro score rule and leaves the common part to FillFace. A normal
 * card is selected through its toggle, whereas the bonus, special event and tutorial cards select
 * their race while being filled.
 */
#include "menus/map/RaceComponent.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Schema.h"
#include "menus/map/RaceSelectionView.h"
#include "progression/items/GameItemContainer.h"
#include "progression/items/PlayerItemContainer.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarPreview.h"
#include "progression/rules/PlayerItemValidator.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {

using PlayerItemValidator::MIN_BONUS_RACE_POSITION_REQUIREMENT;
using PlayerItemValidator::MIN_RACE_POSITION_REQUIREMENT;

void RaceComponent::Describe(engine::Schema<RaceComponent>& p_schema) {
    p_schema.Field("face", &RaceComponent::m_face).Required();
    p_schema.Field("new_race_flag", &RaceComponent::m_newRaceFlag).Required();
    p_schema.Field("race_name", &RaceComponent::m_raceName).Required();
    p_schema.Field("outline", &RaceComponent::m_outline).Required();
    p_schema.Field("conditions", &RaceComponent::m_conditions);
    p_schema.Field("race_info", &RaceComponent::m_raceInfo).Required();
    p_schema.Field("score_info", &RaceComponent::m_scoreInfo);
    p_schema.Field("best_result_info", &RaceComponent::m_bestResultInfo).Required();
}

void RaceComponent::Initialize(RaceSelectionComponent& p_owner) {
    m_owner = p_owner;
    m_face->Get<engine::Toggle>()->onValueChanged.Add(this, &RaceComponent::OnToggle);
}

engine::Handle<UINavControl> RaceComponent::NavControl() const {
    return m_face->Get<UINavControl>();
}

void RaceComponent::SetupRace(std::shared_ptr<Race> p_race) {
    // Stored before Fill runs, because Fill and its helpers read the race from the member. The
    // race must not be null, as its id is needed for the lookup.
    m_race = std::move(p_race);
    // Fill receives null when the player has no record of the race. The bare pointer is meant for
    // the duration of the call only.
    Fill(PlayerItemContainer::Instance().GetPlayerItemByTypeId<PlayerRace>(m_race->ItemId).get());
}

void RaceComponent::ToggleRace() {
    // A locked normal card has its face switched off, so asking to toggle it does nothing.
    if (m_face->IsActiveSelf()) {
        m_face->Get<engine::Toggle>()->SetOn(true);
    }
}

void RaceComponent::OnToggle(bool p_on) const {
    // Switching off is ignored, as is any change before a race has been set.
    if (p_on && m_race) {
        SelectRace();
    }
}

void RaceComponent::SelectRace() const {
    m_owner->OnSelectRace(m_race);
}

void RaceComponent::FillFace(const PlayerRace* p_record, bool p_proScore, int p_qualificationPosition) {
    // A default record stands in for a missing one, so the calls below need no null checks.
    const PlayerRace record = p_record ? *p_record : PlayerRace();
    m_raceName->SetText(TextLocalization::Localize(m_race->ItemName));
    m_newRaceFlag->SetActive(record.BestPosition == 0);
    m_outline.SetupTrackRenderer(*m_race);
    m_raceInfo.SetRaceInformation(m_race->NumberOfLaps, m_race->RaceDistance);
    m_bestResultInfo.SetBestInformation(record.BestPosition, record.BestTime, p_proScore, p_qualificationPosition);
    if (m_scoreInfo) {
        // The maximum is the prize plus the coins: a prize of 50 and 30 coins read "/80".
        m_scoreInfo->SetScore(p_proScore, record.Score(), m_race->TokenPrize + m_race->NumberOfCoins);
    }
    // The conditions come from the animation clip and are filled in by the callback. If loading
    // fails, the icons stay as they were.
    RaceUIData::GetAnimationClipFromBundle(m_race->Animation, {this, &RaceComponent::ShowConditions});
}

void RaceComponent::ShowConditions(bool p_success, std::shared_ptr<engine::AnimationClip> p_clip) const {
    if (p_success) {
        m_conditions.SetConditions(RaceConditionsMapping::GetWeather(p_clip));
    } else {
        engine::LogError("[{}] Something wrong with loading animation {}", LogName(), m_race->Animation);
    }
}

void NormalRaceComponent::Describe(engine::Schema<NormalRaceComponent>& p_schema) {
    p_schema.Base<RaceComponent>();
    p_schema.Field("locked_face", &NormalRaceComponent::m_lockedFace);
    p_schema.Field("unlock_condition", &NormalRaceComponent::m_unlockCondition);
}

void NormalRaceComponent::Fill(const PlayerRace* p_record) {
    if (p_record) {
        const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(race()->CityId);
        // A pro score counts here only if the city is found and is not a special one.
        FillFace(p_record, p_record->HasProScore && city && !city->IsSpecial, MIN_RACE_POSITION_REQUIREMENT);
    } else if (!m_lockedFace || !m_unlockCondition) {
        // A card without the locked parts cannot present a locked race, so it returns with its
        // faces unchanged.
        engine::LogError("Current Race has no lock button: {}", race()->ItemId);
        return;
    } else {
        m_unlockCondition->SetText(
            engine::Format(TextLocalization::Localize("race_unlock_condition"), MIN_RACE_POSITION_REQUIREMENT));
    }
    // Tested again because a race with a record gets here even when the card has no locked face.
    if (m_lockedFace) {
        m_lockedFace->SetActive(p_record == nullptr);
    }
    m_face->SetActive(p_record != nullptr);
}

void BonusRaceComponent::Describe(engine::Schema<BonusRaceComponent>& p_schema) {
    p_schema.Base<RaceComponent>();
    p_schema.Field("car_image", &BonusRaceComponent::m_carImage);
}

void BonusRaceComponent::Fill(const PlayerRace* p_record) {
    SelectRace();
    // A bonus race passes false for the pro score, so it uses the plain token bar and the plain
    // gold trophy.
    FillFace(p_record, false, MIN_BONUS_RACE_POSITION_REQUIREMENT);
    const std::shared_ptr<City> city = GameItemContainer::Instance().GetCityById(race()->CityId);
    ShowPrizeCar(city ? city->PrizeCar : std::string());
}

void BonusRaceComponent::ShowPrizeCar(std::string_view p_carId) const {
    if (m_carImage) {
        // An empty id clears the picture, so that the previous race's car does not remain.
        m_carImage->SetTexture(p_carId.empty() ? nullptr : CarPreview(p_carId));
    }
}

void SpecialEventRaceComponent::Fill(const PlayerRace* p_record) {
    SelectRace();
    FillFace(p_record, p_record && p_record->HasProScore, MIN_BONUS_RACE_POSITION_REQUIREMENT);
    // Must follow FillFace, which hides the flag once the race has been finished; an event's card
    // keeps it on.
    m_newRaceFlag->SetActive(true);
    // The prize car is taken from the cup here, not from the city as on a bonus card.
    const auto cup = GameItemContainer::Instance().GetGameItem<Cup>(race()->CupId);
    ShowPrizeCar(cup ? cup->PrizeCar : std::string());
}

void TutorialRaceComponent::Fill(const PlayerRace* p_record) {
    SelectRace();
    // The pro score is taken from the record without looking at the city, unlike on a normal card.
    FillFace(p_record, p_record && p_record->HasProScore, MIN_RACE_POSITION_REQUIREMENT);
}

}  // namespace velmora
