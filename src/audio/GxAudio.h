#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class GxAudio {
public:
    /// The id of a car's sting.
    static std::string StingOf(std::string_view p_carId);
    /// Plays the selected car's sting.
    static void PlayRaceOrTotalScoreSound();
};

/// Lets a button or a clip event play the selected car's sting.
class PlayCurrentCarModelSting : public engine::Component {
public:
    static void Describe(engine::Schema<PlayCurrentCarModelSting>& p_schema);

    void PlayCarSting();
};

}  // namespace velmora
