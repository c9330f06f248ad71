#pragma once

#include "model/kit.h"
#include "render/camera.h"
#include "render/effects.h"
#include "render/lighting.h"
#include "staging/story_things.h"
#include "story/game_state.h"

#include <set>

namespace story {
struct View;
}

namespace painter {

using story::Flag;
using story::GameState;
using story::Item;

struct Look;
struct Studio;
class Workshop;
class World;

/// What lies under a screen position: see `on`.
struct Rest {
    enum class Kind { Level, Depth, Scenery, Wall };

    Kind kind = Kind::Level;
    double value = 0;
};

namespace on {
constexpr Rest ground{Rest::Kind::Level, 0};
/// A table top, shelf or deck at this height.
constexpr Rest level(double height) {
    return {Rest::Kind::Level, height};
}
/// In the air, this far before the camera.
constexpr Rest depth(double metres) {
    return {Rest::Kind::Depth, metres};
}
/// Standing on whatever has been added so far.
constexpr Rest scenery{Rest::Kind::Scenery};
/// Hanging with its back against whatever has been added so far.
constexpr Rest wall{Rest::Kind::Wall};
} // namespace on

/// A part of the screen to put something in: `{x1, x2, y1, y2}`, a link's rectangle or an overlay's box.
struct Target : Region {
    Target(int x1, int x2, int y1, int y2) : Region{x1, x2, y1, y2} {}
    Target(Region region, story::LinkId id = 0) : Region(region), link(id) {}

    /// A piece of it, in shares of its width and height from the top left.
    Target part(double x1, double x2, double y1, double y2) const;

    story::LinkId link = 0;
};

struct Scatter {
    int count = 100;
    /// Where on the screen the things land.
    Region area = wholeScreen;
    /// Each is scaled by something between these.
    double smallest = 0.7, largest = 1.3;
    /// The range of depths, in metres.
    double nearest = 0, furthest = 45;
    double height = 0;
    int seed = 0;
};

/// One picture being set up: camera, light and models. A view's stage function is run once for each way that the view
/// can look, and must differ between runs only by what `shows` and `state` tell it. Set the camera first.
class Stage {
public:
    /// A still has neither view nor look.
    Stage(const Studio&, Workshop&, const story::View*, const Look*);

    // Camera and light.

    /// `lens` is the angle from the left edge of the picture to the right.
    void camera(Vec3 position, Vec3 target, double lens = 60, double roll = 0);
    /// A camera at this height over (0, distance) that looks along -z, with the horizon at this screen row.
    void cameraWithHorizon(double row, double height = 1.7, double distance = 8, double lens = 60);
    /// Moves the camera until a model, where it stands, fills a part of the screen.
    void frame(const Model&, Region, Angle, double lens = 50);
    const Camera& camera() const { return camera_; }
    /// `bearing` counts from behind the camera: -90 is from the left, 90 from the right, 180 into the lens.
    void sun(double bearing, double elevation = 32);
    /// Warm, even room light. The sun still falls in through windows and doors; add lamps for pools of light.
    void indoors();
    /// A lamp without a fitting or a halo.
    void glow(Vec3 position, double strength = 2, Colour = palette::lamplight);
    Lighting& light() { return lighting_; }
    /// Focus, streaks, dust and fading, which only stills can have.
    Effects& effects() { return effects_; }

    // Models.

    /// Replaces the trodden earth that reaches to the forest. `std::nullopt` leaves none.
    void ground(std::optional<Material> material) { ground_ = std::move(material); }
    /// What has been added so far.
    const Model& models() const { return models_; }
    Part& add(const Model& model) { return models_.add(model); }
    Part& add(const Model& model, const Transform& place) { return add(model) = Part(model, place); }

    // Placing by screen position. What goes into a link's rectangle becomes that link's subject.

    Target link(story::LinkId);
    /// A fixed overlay box, less the rim that is feathered.
    Target patch(story::PictureId) const;
    Vec3 point(Vec2 pixel, Rest = on::ground);
    Vec3 pointOnPlane(Vec2 pixel, Vec3 planePoint, Vec3 planeNormal) const;
    /// The first thing straight below a point.
    Vec3 below(Vec3 point);
    /// The metres that this many pixels cover at a point.
    double metres(double pixels, Vec3 at) const { return pixels * camera_.pixelSize() * camera_.depthOf(at); }
    /// The `turn` that makes a model at this point face the camera.
    double facing(Vec3 at) const;

    /// Adds a model at its true size, with its origin under a pixel.
    Part& put(const Model&, Vec2 pixel, Rest = on::ground);
    /// Adds a model at its true size in the middle of a target; if it stands, on the target's bottom edge.
    Part& stand(const Model&, Target, Rest = on::ground);
    /// The same, scaled to fill the target. Turn the model before fitting it.
    Part& fit(const Model&, Target, Rest = on::ground);
    /// Where `fit` would put it. A model that changes is fitted in one of its states and added there in all.
    Transform fitting(const Model&, Region, Rest = on::ground);

    // Dressing.

    /// Strews models over the ground, evenly as the camera sees it.
    void scatter(const std::vector<Model>&, const Scatter& = {});
    /// Nothing is scattered here afterwards. Say so in every state alike. The links of things to find are kept clear.
    void keepClear(Region region) { clearRegions_.push_back(region); }
    void keepClear(const Bounds& footprint) { clearGround_.push_back(footprint); }
    /// Whether something this large may be scattered at a point.
    bool isClear(Vec3 point, double radius = 0, double height = 0) const;

    // The game.

    /// The view's id, which makes a good seed; 0 in a still.
    int id() const;
    bool shows(story::PictureId) const;
    /// The game as the player first finds it here, moved on only by what this view's overlays ask about.
    const GameState& state() const;
    /// The same, and at least as far on as a flag.
    GameState stateFrom(Flag) const;
    /// The least that has happened when a flag is set, whatever the view shows.
    const GameState& stateAt(Flag) const;

    // The proofs.

    /// Makes the parts of this name, anywhere in the stage, the subject of a link.
    void subject(story::LinkId link, std::string name) { subjects_.emplace(std::move(name), link); }
    /// Says why the overlays cannot match the state that is being staged.
    void excuse(std::string reason) { excuse_ = std::move(reason); }
    /// Says why a link's subject cannot be seen where the link takes taps, or why an overlay changes nothing.
    void excuse(int linkOrOverlay, std::string reason) { excused_[linkOrOverlay] = std::move(reason); }
    /// Says that the picture shows a story thing as it looks in `drawn`. Its model marks itself where it takes a
    /// state; say it where overlays add to the model, or where nothing marks the thing.
    void depicts(const StoryThing&, const GameState& drawn);
    /// Says why a story thing that is seen here need not follow the story.
    void excuse(const StoryThing& thing, std::string reason) { thingsExcused_[thing.name] = std::move(reason); }

private:
    friend class Scene;
    struct Contact {
        Vec3 point, normal;
    };

    std::optional<Contact> touch(Vec3 origin, Vec3 direction);
    Contact sceneryAt(Vec2 pixel);
    Transform placing(const Model&, Region, Rest, std::optional<double> scale);
    Part& addFor(const Model&, const Transform&, story::LinkId);
    void aimSun();

    const Studio& studio_;
    Workshop& workshop_;
    const story::View* view_;
    const Look* look_;
    Camera camera_{{0, 1.7, 8}, {0, 1, 0}};
    Lighting lighting_;
    Effects effects_;
    Angle sun_{-58, 32};
    std::optional<Material> ground_ = material::earth();
    Model models_;
    std::map<const Node*, std::pair<Model, std::shared_ptr<World>>> touchable_;
    std::vector<Region> clearRegions_;
    std::vector<Bounds> clearGround_;
    std::multimap<std::string, story::LinkId> subjects_;
    std::set<story::LinkId> linksRead_;
    std::string excuse_;
    std::map<int, std::string> excused_;
    std::map<std::string_view, std::string> depicted_, thingsExcused_;
};

struct ViewStage {
    story::ViewId key;
    std::function<void(Stage&)> set;
};

/// A picture that is no view. Its key is its path in the resource folder.
struct Still {
    std::string key;
    std::function<void(Stage&)> set;
};

using Stages = Catalogue<ViewStage>;
using Stills = Catalogue<Still>;

} // namespace painter
