#pragma once

#include "people/face.h"
#include "people/pose.h"

namespace painter {

/// What somebody looks like in any pose.
struct Appearance {
    Features features;
    /// Hair, beard, hat and glasses, about the middle of the head.
    Model hair;
    Material shirt, trousers;
    Colour boots = palette::brown;
    /// From 0 (slim) to 1 (stout).
    double girth = 0;
    bool rolledSleeves = false;
    /// Bib, scarf and buttons, about the hips of the upright body; the neck is 0.47 above them.
    Model trimmings;
};

/// The body's trunk, about the hips, `ease` larger all round: clothes are cut from it.
Model trunk(double girth, double ease, const Material&);

Model figure(const Appearance&, const Pose&, Mood);

} // namespace painter
