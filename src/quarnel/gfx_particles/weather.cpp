/*
 * Keeps the weather as two saved text flags: weatherChange() sets the current one aside before
 * replacing it, and weatherOn() copies it back.
 */
#include "quarnel/gfx_particles/weather.h"

#include "quarnel/build_settings.h"
#include "quarnel/host.h"
#include "story/game_state.h"

namespace quarnel {

using story::TextFlag;

std::string Weather::weatherCurrent() const {
    return features_.useParticleEffects ? state_.get(TextFlag::_weatherCurrentConditions) : "";
}

void Weather::weatherChange(std::string_view name) {
    if (!features_.useParticleEffects)
        return;
    // An empty current weather must not overwrite the remembered one: after raining, off and off
    // again, weatherOn() still finds "raining".
    if (weatherIsOn())
        state_.set(TextFlag::_weatherLastKnownConditions, weatherCurrent());
    state_.set(TextFlag::_weatherCurrentConditions, std::string(name));
}

void Weather::weatherOn() {
    if (!features_.useParticleEffects || weatherIsOn())
        return;
    state_.set(TextFlag::_weatherCurrentConditions, state_.get(TextFlag::_weatherLastKnownConditions));
    // The copied flag is empty when no weather has been remembered yet, so the result is tested
    // again.
    if (!weatherIsOn())
        errors_.displayEpicErrorToNoneClients("ERROR: quarnel.weatherOn was called but we don't have a weather pattern "
                                              "set :( ... not a big deal but no weather will be used");
}

} // namespace quarnel
