#pragma once

#include "engine/base/Event.h"

namespace velmora {

enum class CoinTypeEnum;

/// What the race shows over the road, and the touch buttons that drive it. The HUD, which lies above the race,
/// implements it; the race finds it through its root, `GxApplication::Hud`.
class IRaceHud {
public:
    virtual ~IRaceHud() = default;

    /// The touch buttons: true on a press, false on the release. The race's input listens to them.
    engine::Event<bool> onLeftPress;
    engine::Event<bool> onRightPress;
    engine::Event<bool> onAcceleratorPress;
    engine::Event<bool> onNitroPress;
    engine::Event<bool> onFirstPersonPress;

    virtual void SetTotalLaps(int p_totalLaps) = 0;
    /// From 1; the banner shows it too when asked.
    virtual void SetPosition(int p_position, bool p_showPositionInfo) = 0;
    virtual void StartCountdown() = 0;
    virtual void SetNitroCount(int p_count) = 0;
    virtual void PickUpNitroAnimation() = 0;
    /// Both are fractions of the full range.
    virtual void SetRevCounter(float p_value) = 0;
    virtual void SetFuelGauge(float p_value) = 0;
    /// The player has collected the race's last coin, of this kind.
    virtual void ShowAllCoinsCollected(CoinTypeEnum p_coinType) = 0;
    /// The fuel has run out, and with it the race.
    virtual void OutOfFuelFinish() = 0;
};

}  // namespace velmora
