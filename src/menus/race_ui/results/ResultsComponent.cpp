#include "menus/race_ui/results/ResultsComponent.h"

#include "audio/library/Sonvale.h"
#include "core/roots/GxApplication.h"
#include "core/util/TransformUtils.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "progression/StaticData.h"
#include "progression/items/CarModel.h"
#include "progression/localization/TextLocalization.h"
#include "progression/paint/CarColorDataList.h"
#include "race/ResourceMapper.h"
#include "race/modes/GameMode.h"
#include "ui/navigation/UINavContext.h"
#include "ui/navigation/UINavControl.h"

namespace velmora {
namespace {

constexpr float kNewRecordDelaySeconds = 0.75f;
constexpr int kLastTranslatedOrdinal = 20;
constexpr int kPodiumPlaces = 3;

/// The modes whose results offer a retry when nothing follows them.
bool OffersRetry(GameModeType p_mode) {
    return p_mode == GameModeType::Lumbrae || p_mode == GameModeType::QuellinDLC || p_mode == GameModeType::Challenge;
}

}  // namespace

void ShowOnly(const engine::Handle<engine::Object>& p_shown,
              std::initializer_list<engine::Handle<engine::Object>> p_all) {
    for (const engine::Handle<engine::Object>& object : p_all) {
        object->SetActive(object == p_shown);
    }
}

void FacebookScoreComponent::Describe(engine::Schema<FacebookScoreComponent>& p_schema) {
    p_schema.Field("img_picture", &FacebookScoreComponent::m_imgPicture).Required();
    p_schema.Field("txt_name", &FacebookScoreComponent::m_txtName).Required();
    p_schema.Field("txt_position", &FacebookScoreComponent::m_txtPosition).Required();
    p_schema.Field("txt_position_suffix", &FacebookScoreComponent::m_txtPositionSuffix);
    p_schema.Field("time", &FacebookScoreComponent::m_time).Required();
}

engine::Rect FacebookScoreComponent::CenteredSquare(engine::Vec2 p_pictureSize) {
    const float side = std::min(p_pictureSize.x, p_pictureSize.y);
    const engine::Vec2 share = side > 0.0f ? side / p_pictureSize : engine::Vec2(1.0f);
    return {(1.0f - share.x) / 2.0f, (1.0f - share.y) / 2.0f, share.x, share.y};
}

void FacebookScoreComponent::SetScoreComponent(const FacebookScoreTransport& p_entry) {
    if (!p_entry.PlayerName.empty()) {
        m_txtName->SetText(p_entry.PlayerName);
    }
    const int position = p_entry.LeaderboardPosition;
    m_txtPosition->SetText(position > 0 ? std::to_string(position) : "-");
    if (m_txtPositionSuffix) {
        const std::string key = engine::Format("_{0:00}", std::min(position, kLastTranslatedOrdinal));
        m_txtPositionSuffix->SetText(position > 0 ? TextLocalization::Localize(key) : "");
    }
    m_time.Show(p_entry.PlayerTime);
    if (p_entry.PlayerTexture) {
        m_imgPicture->SetTexture(p_entry.PlayerTexture);
        m_imgPicture->SetUv(CenteredSquare(p_entry.PlayerTexture->Size()));
    }
}

void ResultsComponent::PodiumComponent::Describe(engine::Schema<PodiumComponent>& p_schema) {
    p_schema.Field("podium", &PodiumComponent::Podium).Required();
    p_schema.Field("new_record", &PodiumComponent::NewRecord).Required();
    p_schema.Field("time", &PodiumComponent::Time).Required();
}

void ResultsComponent::Describe(engine::Schema<ResultsComponent>& p_schema) {
    p_schema.Field("go_next_button", &ResultsComponent::m_goNextButton).Required();
    p_schema.Field("go_next_button_car", &ResultsComponent::m_goNextButtonCar).Required();
    p_schema.Field("go_next_button_upgrade", &ResultsComponent::m_goNextButtonUpgrade).Required();
    p_schema.Field("go_next_button_no_reward", &ResultsComponent::m_goNextButtonNoReward).Required();
    p_schema.Field("retry_button", &ResultsComponent::m_retryButton).Required();
    p_schema.Field("race_positions", &ResultsComponent::m_racePositions).Required();
    p_schema.Field("any_position", &ResultsComponent::m_anyPosition).Required();
    p_schema.Field("leaderboard_header", &ResultsComponent::m_leaderboardHeader).Required();
    p_schema.Field("disconnected_component", &ResultsComponent::m_disconnectedComponent).Required();
}

void ResultsComponent::SetHeader(std::string_view p_location) {
    m_leaderboardHeader->SetText(p_location);
}

void ResultsComponent::SetNextButton(const DuePanels& p_due) {
    const engine::Handle<engine::Object> next = p_due.NewCar    ? m_goNextButtonCar
                                                : p_due.Upgrade ? m_goNextButtonUpgrade
                                                : p_due.Rewards ? m_goNextButton
                                                                : m_goNextButtonNoReward;
    ShowOnly(next, {m_goNextButtonCar, m_goNextButtonUpgrade, m_goNextButton, m_goNextButtonNoReward});
    m_retryButton->SetActive(next == m_goNextButtonNoReward && OffersRetry(StaticData::SelectedGameMode()));
    Get<UINavContext>()->SetInitialControl(next->Get<UINavControl>());
}

void ResultsComponent::SetPodium(int p_position, double p_seconds, bool p_isNewRecord) {
    if (m_racePositions.empty()) {
        return;
    }
    for (const PodiumComponent& place : m_racePositions) {
        place.Podium->SetActive(false);
        place.NewRecord->SetActive(false);
    }
    const int index = engine::Clamp(p_position, 1, static_cast<int>(m_racePositions.size())) - 1;
    const PodiumComponent& place = m_racePositions.at(static_cast<std::size_t>(index));
    place.Podium->SetActive(true);
    place.Time.Show(p_seconds);
    if (p_position > kPodiumPlaces) {
        m_anyPosition.Show(p_position);
    }
    if (p_isNewRecord) {
        engine::CallLater(kNewRecordDelaySeconds, {this, [marker = place.NewRecord] {
                                                       marker->SetActive(true);
                                                       Sonvale::Play("sfx_ui_newrecord");
                                                   }});
    }
}

void CarRewardsComponent::Describe(engine::Schema<CarRewardsComponent>& p_schema) {
    p_schema.Field("go_next_button", &CarRewardsComponent::m_goNextButton).Required();
    p_schema.Field("go_next_button_rewards", &CarRewardsComponent::m_goNextButtonRewards).Required();
    p_schema.Field("go_next_button_upgrade", &CarRewardsComponent::m_goNextButtonUpgrade).Required();
    p_schema.Field("txt_title", &CarRewardsComponent::m_txtTitle).Required();
    p_schema.Field("txt_car", &CarRewardsComponent::m_txtCar).Required();
    p_schema.Field("reward_car_transform", &CarRewardsComponent::m_rewardCarTransform).Required();
}

void CarRewardsComponent::SetUp(const std::string& p_carId, std::string_view p_titleKey, const DuePanels& p_due) {
    const engine::Handle<engine::Object> next =
        p_due.Upgrade ? m_goNextButtonUpgrade : (p_due.Rewards ? m_goNextButtonRewards : m_goNextButton);
    ShowOnly(next, {m_goNextButtonUpgrade, m_goNextButtonRewards, m_goNextButton});
    Get<UINavContext>()->SetInitialControl(next->Get<UINavControl>());
    m_txtTitle->SetText(TextLocalization::Localize(p_titleKey));

    const auto model = GxApplication::Instance()->Resources()->CarModelList()->GetNamedModel(p_carId);
    if (!model) {
        engine::LogError("The unlocked car \"{}\" is not in the list of car models", p_carId);
        return;
    }
    m_txtCar->SetText(TextLocalization::Localize(model->ItemName + "_name"));
    if (m_car) {
        engine::Destroy(*m_car);
    }
    m_car = engine::Instantiate(*model->ModelPrefab, m_rewardCarTransform);
    CarColorDataList::Instance().ChangeColor(*m_car, 0, true);
    TransformUtils::ChangeLayersRecursively(*m_car, m_rewardCarTransform->Layer());
}

}  // namespace velmora
