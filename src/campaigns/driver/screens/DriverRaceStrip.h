#pragma once

#include "ui/widgets/RaceStrip.h"

namespace velmora {

/// The row of race buttons on the career's chapter screen and the championship's season screen: six in view unless
/// the screen holds more, the selected one with one after it, and spare room that grows quickly as the screen widens.
inline constexpr RaceStrip::Shape kDriverRaceStrip{
    .ButtonSize = 212.0f, .SpareRoomExponent = 4.0f, .ButtonsInView = 6, .ButtonsAfterSelection = 1};

}  // namespace velmora
