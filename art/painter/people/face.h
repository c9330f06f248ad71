#pragma once

#include "model/model.h"

namespace painter {

/// The first five are the faces of Wren's portrait.
enum class Mood { Plain, Pleased, Puzzled, PutOut, Delighted, Startled, Asleep, OneEyeOpen, Determined, Fond };

/// What tells one face from another.
struct Features {
    Colour skin = 0xf2ad88;
    Colour iris = 0x3f9a52;
    Colour brows = 0x5a2414;
    double eyeSize = 1;
    double browWeight = 1;
    double noseSize = 1;
    bool lashes = false, freckles = false, smudge = false, wrinkles = false;
};

/// Half the width, height and depth of every head.
constexpr Vec3 headRadii{0.15, 0.165, 0.145};

/// Skin glows a little, so that a face can be read against the light.
Material flesh(Colour);

/// A bald head with its ears, nose and painted face, centred on the origin.
Model bareHead(const Features&, Mood);

} // namespace painter
