#pragma once

#include <memory>
#include <string>

#include "menus/race_ui/RaceTexts.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace velmora {

/// One driver's result.
struct FacebookScoreTransport {
    std::string PlayerName;
    int LeaderboardPosition = 0;
    double PlayerTime = 0.0;  // seconds
    std::shared_ptr<engine::Texture> PlayerTexture;
};

/// The row that shows a driver's result.
class FacebookScoreComponent : public engine::Component {
public:
    static void Describe(engine::Schema<FacebookScoreComponent>& p_schema);

    /// The largest square in the middle of a picture, as fractions of it.
    static engine::Rect CenteredSquare(engine::Vec2 p_pictureSize);

    /// A row that is not the player's takes a friend's colour.
    void SetScoreComponent(const FacebookScoreTransport& p_entry, bool p_isPlayer);

private:
    engine::Handle<engine::Image> m_imgPicture;
    engine::Handle<engine::Image> m_infoBar;
    engine::Handle<engine::Text> m_txtName;
    engine::Handle<engine::Text> m_txtPosition;
    engine::Handle<engine::Text> m_txtPositionSuffix;
    TimeFields m_time;
    bool m_useMenuColors = true;
    engine::Color m_friendBackgroundColor{0.117f, 0.137f, 0.172f, 1.0f};
    engine::Color m_menuFriendBackgroundColor{0.0f, 0.533f, 0.619f, 1.0f};
};

}  // namespace velmora
