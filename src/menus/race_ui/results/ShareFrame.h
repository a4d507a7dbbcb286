#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace velmora {

/// Dresses the results as a postcard. Once it has settled, it takes a picture of the screen and shares it.
class ShareFrame : public engine::Component {
public:
    static void Describe(engine::Schema<ShareFrame>& p_schema);

private:
    void OnEnable() override { Start(Share()); }
    engine::Routine Share();

    engine::Handle<engine::Text> m_location;
    float m_settleSeconds = 0.5f;
    engine::Action m_onShared;
};

/// A button for recording a race, on systems that can. None that the game runs on does.
class ReplayKitButton : public engine::Component {};

}  // namespace velmora
