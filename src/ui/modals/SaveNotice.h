#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// A banner that tells the player that the progress could not be saved, and why. It never takes input, and goes once a
/// save succeeds again. The same banner says once, for a while, that part of the saved progress could not be read.
class SaveNotice : public engine::Component {
public:
    static void Describe(engine::Schema<SaveNotice>& p_schema);

private:
    void OnCreate() override;
    void Refresh();
    void Show(std::string_view p_title, std::string_view p_reason, std::string_view p_advice);
    engine::Routine TellOfUnreadProgress();

    engine::Handle<engine::Object> m_banner;
    engine::Handle<engine::Text> m_title;
    engine::Handle<engine::Text> m_reason;
    engine::Handle<engine::Text> m_advice;
    float m_unreadSeconds = 8.0f;  // how long the player is told that progress could not be read
    bool m_tellingOfUnread = false;
};

}  // namespace velmora
