#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// A banner that tells the player that the progress could not be saved, and why. It never takes input, and goes once a
/// save succeeds again.
class SaveNotice : public engine::Component {
public:
    static void Describe(engine::Schema<SaveNotice>& p_schema);

private:
    void OnCreate() override;
    void Refresh();

    engine::Handle<engine::Object> m_banner;
    engine::Handle<engine::Text> m_reason;
};

}  // namespace velmora
