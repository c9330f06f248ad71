#pragma once

#include "staging/stage.h"

// For a corner that is modelled once and seen from several views.
namespace painter {

/// Stands the camera at `position`, and turns it until `point` is seen at `pixel`.
void lookFrom(Stage&, Vec3 position, Vec3 point, Vec2 pixel, double lens = 60);

/// Something that lies in its corner while an overlay shows it, and the link that takes it, if this view has one.
struct Lying {
    story::PictureId overlay;
    Model model;
    story::LinkId link = 0;
};

/// Adds those that show. `corner` is where their corner stands.
void addLying(Stage&, const std::vector<Lying>&, const Transform& corner = {});

} // namespace painter
