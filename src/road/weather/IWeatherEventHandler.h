#pragma once

namespace velmora {

/// A component that follows the weather: the sky and the ambience's sounds. Durations are in seconds.
class IWeatherEventHandler {
public:
    virtual ~IWeatherEventHandler() = default;

    virtual void StartRain(float p_transitionDuration) = 0;
    virtual void StopRain(float p_transitionDuration) = 0;
    virtual void StartSnow(float p_transitionDuration) = 0;
    virtual void StopSnow(float p_transitionDuration) = 0;
};

}  // namespace velmora
