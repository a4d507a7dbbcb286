/*
 * Fills one result row from a FacebookScoreTransport. Each missing value is handled by itself: an
 * empty name or a null texture leaves what the row already shows, while a position of zero or less
 * is written as a dash. The picture is cropped to a square through its texture coordinates, so the
 * texture itself is not changed.
 */
#include "menus/race_ui/results/FacebookScoreComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "menus/race_ui/hud/HudController.h"

namespace velmora {

void FacebookScoreComponent::Describe(engine::Schema<FacebookScoreComponent>& p_schema) {
    p_schema.Field("img_picture", &FacebookScoreComponent::m_imgPicture).Required();
    p_schema.Field("txt_name", &FacebookScoreComponent::m_txtName).Required();
    p_schema.Field("txt_position", &FacebookScoreComponent::m_txtPosition).Required();
    p_schema.Field("txt_position_suffix", &FacebookScoreComponent::m_txtPositionSuffix);
    p_schema.Field("time", &FacebookScoreComponent::m_time).Required();
    p_schema.Field("info_bar", &FacebookScoreComponent::m_infoBar).Required();
    p_schema.Field("use_menu_colors", &FacebookScoreComponent::m_useMenuColors);
    p_schema.Field("friend_background_color", &FacebookScoreComponent::m_friendBackgroundColor);
    p_schema.Field("menu_friend_background_color", &FacebookScoreComponent::m_menuFriendBackgroundColor);
}

engine::Rect FacebookScoreComponent::CenteredSquare(engine::Vec2 p_pictureSize) {
    const float side = std::min(p_pictureSize.x, p_pictureSize.y);
    // The shorter side gets a share of 1 and the longer one less: 200 by 100 gives (0.5, 1), so
    // the result is x 0.25, y 0, width 0.5, height 1. A picture with an empty side takes the full
    // area, which avoids dividing by zero.
    const engine::Vec2 share = side > 0.0f ? side / p_pictureSize : engine::Vec2(1.0f);
    return {(1.0f - share.x) / 2.0f, (1.0f - share.y) / 2.0f, share.x, share.y};
}

void FacebookScoreComponent::SetScoreComponent(const FacebookScoreTransport& p_entry, bool p_isPlayer) {
    if (!p_entry.PlayerName.empty()) {
        m_txtName->SetText(p_entry.PlayerName);
    }
    const int position = p_entry.LeaderboardPosition;
    m_txtPosition->SetText(position > 0 ? std::to_string(position) : "-");
    // The suffix field is not required by the schema, hence the test.
    if (m_txtPositionSuffix) {
        m_txtPositionSuffix->SetText(
            position > 0 ? HudController::GetOrdinal(std::min(position, kLastTranslatedOrdinal)) : "");
    }
    m_time.Show(p_entry.PlayerTime);
    if (p_entry.PlayerTexture) {
        m_imgPicture->SetTexture(p_entry.PlayerTexture);
        m_imgPicture->SetUv(CenteredSquare(p_entry.PlayerTexture->Size()));
    }
    if (!p_isPlayer) {
        // The player's own row keeps the colour that its bar already has.
        m_infoBar->SetColor(m_useMenuColors ? m_menuFriendBackgroundColor : m_friendBackgroundColor);
    }
}

}  // namespace velmora
