#include "campaigns/driver/screens/RaceStrip.h"

#include <algorithm>
#include <cmath>

#include "progression/StaticData.h"

namespace velmora {

namespace {

constexpr float kReferenceAspect = 16.0f / 9.0f;
/// How much spare room the row gets as the screen widens.
constexpr float kSpareRoomExponent = 4.0f;
constexpr int kButtonsBeforeScrolling = 4;
constexpr int kButtonsInView = 6;

}  // namespace

float RaceStrip::Offset(int p_index, int p_count) {
    if (p_index < kButtonsBeforeScrolling) {
        return 0.0f;
    }
    const int buttonsAside = p_index > p_count - 3 ? p_count - kButtonsInView : p_index - kButtonsBeforeScrolling;
    // A short row would otherwise move right of its start.
    return -BUTTON_SIZE_PLUS_SCROLL_SPACING * static_cast<float>(std::max(buttonsAside, 0));
}

float RaceStrip::Width(int p_count) {
    const float spareRoom = std::pow(StaticData::CameraAspectRatio / kReferenceAspect, kSpareRoomExponent);
    return (spareRoom + static_cast<float>(p_count)) * BUTTON_SIZE_PLUS_SCROLL_SPACING;
}

}  // namespace velmora
