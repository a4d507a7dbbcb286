#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// A screen shown instead of the game where it can't go on: another copy holds the data folder, or one of the game's
/// own files can't be read. Its one way on is to quit: by the button, or by the keys and gamepad buttons that confirm
/// or go back.
class ClosingNotice : public engine::Component {
public:
    static void Describe(engine::Schema<ClosingNotice>& p_schema);

    void Quit();

private:
    void Update() override;
};

}  // namespace velmora
