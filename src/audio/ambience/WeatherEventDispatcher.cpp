/*
 * Exposes four fade methods by name and turns each call into the matching start or stop on the
 * handlers of the same object. The handlers are gathered once on creation, so one that is added
 * later gets no events.
 */
#include "audio/ambience/WeatherEventDispatcher.h"

#include "engine/scene/Schema.h"

namespace velmora {

void WeatherEventDispatcher::Describe(engine::Schema<WeatherEventDispatcher>& p_schema) {
    p_schema.Method("FadeInRain", &WeatherEventDispatcher::FadeInRain);
    p_schema.Method("FadeOutRain", &WeatherEventDispatcher::FadeOutRain);
    p_schema.Method("FadeInSnow", &WeatherEventDispatcher::FadeInSnow);
    p_schema.Method("FadeOutSnow", &WeatherEventDispatcher::FadeOutSnow);
}

void WeatherEventDispatcher::OnCreate() {
    m_handlers = GetObject().GetAll<IWeatherEventHandler>();
}

void WeatherEventDispatcher::Dispatch(void (IWeatherEventHandler::*p_event)(float), float p_time) const {
    for (const auto& handler : m_handlers) {
        if (handler) {
            (*handler.*p_event)(p_time);
        }
    }
}

}  // namespace velmora
