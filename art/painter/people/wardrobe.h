#pragma once

#include "model/model.h"

namespace painter::wardrobe {

// For the head, about its middle.

enum class Haircut { Fringe, Short, Bob, Ponytail, Bun };

Model hair(Haircut, Colour);
/// With a moustache, and a gap for the mouth. It hangs `length` below the chin.
Model beard(Colour, double length);
/// Pushed up onto the forehead.
Model goggles();
Model spectacles();
Model peakedCap(Colour);
Model strawHat(Colour band);
Model helmet(Colour, Colour stripe);

// For the body, about its hips.

Model neckerchief(Colour);
/// Wound about the neck, with an end that flies out behind.
Model scarf(Colour);
/// The bib, straps and waist of dungarees.
Model bib(const Material&);
Model braces(double girth, Colour);
/// A belt, a zip, a stripe down the chest and a number.
Model racingTrim(double girth, Colour stripe, const std::string& number);
/// The open front of a cardigan, with its buttons.
Model cardiganFront(double girth, Colour blouse);

} // namespace painter::wardrobe
