#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The screen that a second copy of the game shows instead of the game, while another holds the data folder. Its one
/// way on is to quit: by the button, or by the keys and gamepad buttons that confirm or go back.
class AlreadyRunningNotice : public engine::Component {
public:
    static void Describe(engine::Schema<AlreadyRunningNotice>& p_schema);

    void Quit();

private:
    void Update() override;
};

}  // namespace velmora
