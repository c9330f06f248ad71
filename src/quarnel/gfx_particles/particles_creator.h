#pragma once

#include "platform/geometry.h"

namespace platform {
class Log;
class Particles;
} // namespace platform

namespace quarnel {

/// Defines every type of particle that the presets are made of. The snow is fitted to the size of the content.
void createAllParticles(platform::Particles& particles, platform::Size content);

/// Removes every particle, wind, type and emitter.
void cleanUp(platform::Particles& particles, platform::Log& log);

} // namespace quarnel
