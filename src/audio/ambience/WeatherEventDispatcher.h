#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "road/weather/IWeatherEventHandler.h"

namespace velmora {

/// Passes the weather events of an environment animation on to every handler on its object.
class WeatherEventDispatcher : public engine::Component {
public:
    static void Describe(engine::Schema<WeatherEventDispatcher>& p_schema);

    void FadeInRain(float p_time) { Dispatch(&IWeatherEventHandler::StartRain, p_time); }
    void FadeOutRain(float p_time) { Dispatch(&IWeatherEventHandler::StopRain, p_time); }
    void FadeInSnow(float p_time) { Dispatch(&IWeatherEventHandler::StartSnow, p_time); }
    void FadeOutSnow(float p_time) { Dispatch(&IWeatherEventHandler::StopSnow, p_time); }

private:
    void OnCreate() override;
    void Dispatch(void (IWeatherEventHandler::*p_event)(float), float p_time) const;

    std::vector<engine::Handle<IWeatherEventHandler>> m_handlers;
};

}  // namespace velmora
