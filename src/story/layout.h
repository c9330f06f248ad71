#pragma once

#include "story/yard.h"

#include <filesystem>
#include <set>

namespace story {

constexpr int pictureWidth = 1280;
constexpr int pictureHeight = 720;
/// A tap lands somewhere in a square of this side around the point that the player aimed at.
constexpr int fingerSide = 48;

/// A part of a view's picture, in whole units. The left and top edges are inside it, the right and bottom ones are not.
struct Box {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;

    [[nodiscard]] int width() const { return x2 - x1; }
    [[nodiscard]] int height() const { return y2 - y1; }
    [[nodiscard]] float centreX() const { return static_cast<float>(x1 + x2) / 2; }
    [[nodiscard]] float centreY() const { return static_cast<float>(y1 + y2) / 2; }
    [[nodiscard]] bool contains(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }

    bool operator==(const Box&) const = default;
};

constexpr Box wholePicture{0, pictureWidth, 0, pictureHeight};

/// Where the links and overlays lie on the pictures. It is read from layout/<area>.json:
///
///     {"links":    {"4950": [x1, x2, y1, y2]},
///      "overlays": {"8303": [width, height, centre x, centre y]},
///      "fixed":    {"links": {...}, "overlays": {...}}}
///
/// The game treats all entries alike. The painter may rewrite the first two sections, and paints to fit the fixed one.
class Layout {
public:
    /// Throws ContentError for a file that is broken, or that lacks the rectangle of a link.
    Layout(const Yard& yard, const std::filesystem::path& resourceFolder);

    [[nodiscard]] const Box& rectangle(LinkId link) const { return links_.at(link); }
    /// Nothing for an overlay that has not been painted yet.
    [[nodiscard]] std::optional<Box> overlayBox(PictureId picture) const;

    [[nodiscard]] bool isFixedLink(LinkId link) const { return fixedLinks_.contains(link); }
    [[nodiscard]] bool isFixedOverlay(PictureId picture) const { return fixedOverlays_.contains(picture); }

    /// The link that takes a tap at (x, y), if any.
    [[nodiscard]] const Link* linkAt(const View& view, const GameState& state, float x, float y) const;

private:
    void readArea(const std::filesystem::path& file);

    std::map<LinkId, Box> links_;
    std::map<PictureId, Box> overlays_;
    std::set<LinkId> fixedLinks_;
    std::set<PictureId> fixedOverlays_;
};

} // namespace story
