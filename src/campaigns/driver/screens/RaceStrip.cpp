#include "campaigns/driver/screens/RaceStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "progression/StaticData.h"

namespace velmora {

namespace {

constexpr float kReferenceAspect = 16.0f / 9.0f;
/// How much spare room the row gets as the screen widens.
constexpr float kSpareRoomExponent = 4.0f;
/// The selected button keeps this many after it in view, until the row's end.
constexpr int kButtonsAfterSelected = 2;

}  // namespace

float RaceStrip::Offset(int p_index, int p_count, int p_inView) {
    const int buttonsBeforeScrolling = p_inView - kButtonsAfterSelected;
    if (p_index < buttonsBeforeScrolling) {
        return 0.0f;
    }
    const int buttonsAside =
        p_index > p_count - 1 - kButtonsAfterSelected ? p_count - p_inView : p_index - buttonsBeforeScrolling;
    // A short row would otherwise move right of its start.
    return -BUTTON_SIZE_PLUS_SCROLL_SPACING * static_cast<float>(std::max(buttonsAside, 0));
}

int RaceStrip::ButtonsIn(float p_viewWidth) {
    return std::max(engine::TruncateToInt(p_viewWidth / BUTTON_SIZE_PLUS_SCROLL_SPACING), 1);
}

float RaceStrip::Width(int p_count) {
    const float spareRoom = std::pow(StaticData::CameraAspectRatio / kReferenceAspect, kSpareRoomExponent);
    return (spareRoom + static_cast<float>(p_count)) * BUTTON_SIZE_PLUS_SCROLL_SPACING;
}

}  // namespace velmora
