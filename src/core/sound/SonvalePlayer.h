#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Fenwold::Sonvale {

/// Lets the events of an animation play sounds. An unknown id is no error here.
class SoundEventDispatcher : public engine::Component {
public:
    static void Describe(engine::Schema<SoundEventDispatcher>& p_schema);

    void PlaySound2D(std::string_view p_groupName);
    void PlaySound3D(std::string_view p_groupName);
};

}  // namespace Fenwold::Sonvale

namespace velmora {

/// Lets buttons and toggles play sounds.
class SonvalePlayer : public engine::Component {
public:
    static void Describe(engine::Schema<SonvalePlayer>& p_schema);

    void Play(std::string_view p_group);
    void PlayToggleSound(bool p_value);
    void PlayToggleUpgradeSound(bool p_value);
};

}  // namespace velmora
