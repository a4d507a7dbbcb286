#include "road/spline/RaceData.h"

namespace velmora {

std::shared_ptr<engine::Texture> RaceData::GetTransitionTexture(int p_from, int p_to) const {
    const auto [smaller, bigger] = std::minmax(p_from, p_to);
    if (const TrackTransitionInfo* transition = FindTransition(TransitionList, bigger, smaller)) {
        return transition->TransitionTexture;
    }
    engine::LogWarning("Couldn't find transition textures with values {} and {}.", bigger, smaller);
    return nullptr;
}

}  // namespace velmora
