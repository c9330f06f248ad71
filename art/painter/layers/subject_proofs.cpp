/*
 * Checks that a finger can tap what a player sees of a link's subject, both in the states that
 * show the view and inside the rings of hint pictures. For one state, a grid is first filled with
 * the owner of the tap at each point, and then summed up for one link, so that a whole finger's
 * square can be tested at once. The subject's points from the probe are tested against those sums.
 * Where too few pass, the same grid of owners supplies the reason for the finding.
 */
#include "layers/proofs.h"
#include "layers/taps.h"
#include "staging/hint_pictures.h"

#include <fmt/format.h>

namespace painter {
namespace {

/// Probes look at every other pixel, so each of their points stands for this many.
constexpr int pointArea = Probe::pointSize * Probe::pointSize;
constexpr int gridColumns = wholeScreen.right / Probe::pointSize;
constexpr int gridRows = wholeScreen.bottom / Probe::pointSize;
/// So much of a subject, in square units, must be safe to tap, or else half of what is seen of it.
constexpr int leastSafeArea = 120;

/// What a grid point stands for: the points of the probes lie on odd pixels.
int column(int x) {
    // The screen's far edge is let through, so the result can equal gridColumns. That suits the
    // open end of a range, but not an index into the grid.
    return std::clamp(x, 0, wholeScreen.right) / Probe::pointSize;
}
int row(int y) {
    return std::clamp(y, 0, wholeScreen.bottom) / Probe::pointSize;
}

// Both are negative, so that a test for zero or more tells links from the rest.
constexpr int underControl = -2;
constexpr int noLink = -1;

/// For each grid point, the index of the link that takes a tap there, or one of the two above.
class Owners {
public:
    Owners(const TapMap& taps, const story::GameState& state) : owners_(gridColumns * gridRows, noLink) {
        const auto& links = taps.view().links;
        // Filling from the last link to the first lets earlier links overwrite later ones, which
        // gives the same winner as TapMap::linkAt. Shut links are left out, so taps fall through
        // to those behind them.
        for (std::size_t index = links.size(); index-- > 0;) {
            if (links[index].isOpen(state)) {
                fill(taps.layout().rectangles[index], static_cast<int>(index));
            }
        }
        // Controls come last because they take the tap from any link beneath them.
        for (const Region& control : taps.controls()) {
            fill(control, underControl);
        }
    }

    int at(int across, int down) const { return owners_[down * gridColumns + across]; }
    int at(Vec2 pixel) const {
        // Here the column serves as an index, so a pixel on the far edge is pulled back to the
        // last point.
        return at(std::min(column(static_cast<int>(pixel.x)), gridColumns - 1),
                  std::min(row(static_cast<int>(pixel.y)), gridRows - 1));
    }

private:
    void fill(Region region, int owner) {
        for (int y = row(region.top); y < row(region.bottom); ++y) {
            // The right and bottom ends are left out, so neighbouring rectangles do not claim the
            // same points. A rectangle turned inside out fills nothing.
            std::fill_n(owners_.begin() + y * gridColumns + column(region.left),
                        std::max(0, column(region.right) - column(region.left)), owner);
        }
    }

    std::vector<int> owners_;
};

/// Where a tap reaches one link: counts of the points that it does not reach, summed from the top left.
class Reach {
public:
    Reach(const Owners& owners, const story::View& view, const story::Link& link)
        : missed_((gridColumns + 1) * (gridRows + 1), 0) {
        std::vector<bool> alike;
        for (const story::Link& other : view.links) {
            // Worked out once per link, as comparing actions at every grid point would repeat the
            // same work.
            alike.push_back(answersAlike(other, link));
        }
        for (int y = 0; y < gridRows; ++y) {
            for (int x = 0; x < gridColumns; ++x) {
                const int owner = owners.at(x, y);
                const bool reached = owner >= 0 && alike[owner];
                // Each entry holds the misses in all rows and columns before it: this point, plus
                // the sums above and to the left, minus the corner that both of them contain.
                missed_[(y + 1) * (gridColumns + 1) + x + 1] = !reached + missed_[y * (gridColumns + 1) + x + 1] +
                                                               missed_[(y + 1) * (gridColumns + 1) + x] -
                                                               missed_[y * (gridColumns + 1) + x];
            }
        }
    }

    /// Whether a tap anywhere in a square of this side around a pixel reaches the link.
    bool isSafe(Vec2 pixel, int side) const {
        const int x = static_cast<int>(pixel.x);
        const int y = static_cast<int>(pixel.y);
        // With a side of 20 around pixel (101, 51), this spans columns 45 to 55 and rows 20 to 30,
        // ends excluded, which is 100 points. What sticks out of the screen is clamped away and
        // does not count as missed.
        const int left = column(x - side / 2), right = column(x + side / 2);
        const int top = row(y - side / 2), bottom = row(y + side / 2);
        const auto sum = [&](int across, int down) { return missed_[down * (gridColumns + 1) + across]; };
        // Four lookups give the misses inside the square, whatever its size, and a single one
        // makes the pixel unsafe.
        return sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) == 0;
    }

private:
    std::vector<int> missed_;
};

/// A finger's square, or as much of one as the link's rectangle holds.
int squareFor(Region rectangle) {
    // With a full finger's square, a link narrower than a finger could not pass by its own
    // rectangle, since every square would stick out of it.
    return std::min({story::fingerSide, rectangle.width(), rectangle.height()});
}

/// Says what takes the taps on most of a subject instead of its link.
std::string culprit(const Outline& points, const Owners& owners, const story::View& view, const story::Link& link) {
    // Points that the link or one like it answers are counted together under the number of links,
    // which is no link's index. There must be at least one point, or there is no largest count to
    // read.
    std::map<int, int> counts;
    for (const Vec2 point : points) {
        const int owner = owners.at(point);
        ++counts[owner >= 0 && answersAlike(view.links[owner], link) ? static_cast<int>(view.links.size()) : owner];
    }
    // On a tie the smallest key wins, so controls are named before empty ground, and that before
    // links.
    const int most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    // The taps on these points do arrive, so it is the finger's square around them that reaches
    // beyond the link.
    if (most == static_cast<int>(view.links.size())) {
        return "it takes taps only near the edge of where its link does";
    }
    if (most == underControl) {
        return "most of it lies under the arrows, the icons or the checklist tab";
    }
    if (most == noLink) {
        return "most of it lies outside its link's rectangle";
    }
    return fmt::format("most of it lies under link {}, which comes first", view.links[most].id);
}

/// Whether enough of the subject that is seen at these points is safe to tap.
bool isTappable(const Outline& points, const Reach& reach, int side) {
    const auto safe = std::ranges::count_if(points, [&](Vec2 point) { return reach.isSafe(point, side); });
    // Of 100 points seen, which stand for 400 square units, 30 must be safe to make 120. Of 40
    // points, half their area is 80, so 20 are enough.
    return safe * pointArea >= std::min<std::ptrdiff_t>(leastSafeArea, std::ssize(points) * pointArea / 2);
}

const Outline* subjectIn(const Probe& probe, story::LinkId link) {
    const auto seen = probe.subjects().find(link);
    // A subject without points counts as unseen, so callers that get an outline can rely on its
    // having at least one.
    return seen == probe.subjects().end() || seen->second.empty() ? nullptr : &seen->second;
}

std::optional<std::size_t> lookShowing(const Survey& survey, OverlaySet shown) {
    const std::size_t index = std::ranges::find(survey.looks, shown, &Look::shown) - survey.looks.begin();
    // Empty if no look shows just these overlays, or if a quick survey left that look without a
    // probe.
    return index < survey.looks.size() && survey.probes[index] ? std::optional(index) : std::nullopt;
}

std::vector<bool> openLinks(const story::View& view, const story::GameState& state) {
    std::vector<bool> open;
    for (const story::Link& link : view.links) {
        open.push_back(link.isOpen(state));
    }
    return open;
}

// In every look and every way that its guards stand while the view can be seen.
void proveLinkSubjects(const Survey& survey, const TapMap& taps, const History& history, Findings& findings) {
    const story::View& view = survey.view;
    // The outcome depends on a state only through its look and the links open in it, so states
    // that agree in both are tried once.
    std::set<std::pair<std::size_t, std::vector<bool>>> tried;
    // Failures are gathered by link index, so that a link gives one finding that lists all the
    // looks in which it fails.
    std::map<std::size_t, std::pair<std::set<std::size_t>, std::string>> failures;
    for (const story::GameState* state : history.statesSeeing(view)) {
        const auto look = lookShowing(survey, shownIn(view, *state));
        if (!look || !tried.emplace(*look, openLinks(view, *state)).second) {
            continue;
        }
        const Probe& probe = *survey.probes[*look];
        const Owners owners(taps, *state);
        for (std::size_t index = 0; index < view.links.size(); ++index) {
            const story::Link& link = view.links[index];
            const Outline* subject = subjectIn(probe, link.id);
            // The cheap reasons to pass over a link come first, because Reach goes through the
            // whole grid.
            if (!subject || !link.isOpen(*state) || survey.excuses(link.id) ||
                isTappable(*subject, Reach(owners, view, link), squareFor(taps.layout().rectangles[index]))) {
                continue;
            }
            auto& [looks, why] = failures[index];
            looks.insert(*look);
            // The reason from the first failure stands, even if something else is in the way in
            // later looks.
            why = why.empty() ? culprit(*subject, owners, view, link) : why;
        }
    }
    for (const auto& [index, failure] : failures) {
        std::vector<std::string> shown;
        for (const std::size_t look : failure.first) {
            shown.push_back(pictureNumbers(view, survey.looks[look].shown));
        }
        findings.push_back(fmt::format("link {}'s subject takes no finger's tap (showing {}): {}", view.links[index].id,
                                       fmt::join(shown, "; "), failure.second));
    }
}

// A player taps what the ring holds: the spot's subject, or else the middle of the ring.
void proveHintRings(const Survey& survey, const TapMap& taps, const History& history, Findings& findings) {
    const story::View& view = survey.view;
    std::set<std::string> pictures;
    for (const story::Hint& hint : story::hints()) {
        // The insertion has to come last: it marks a picture as done, which only a hint with a
        // spot in this view may do. Further hints with the same picture are then passed over.
        if (hint.view != view.id || !hint.spot || !pictures.insert(hint.picturePath()).second) {
            continue;
        }
        const story::GameState& state = hintState(hint, view, history.thoroughGame());
        const auto look = lookShowing(survey, shownIn(view, state));
        const auto index =
            static_cast<std::size_t>(std::ranges::find(view.links, *hint.spot, &story::Link::id) - view.links.begin());
        // The spot may name a link that this view does not have, which leaves the index at the
        // end.
        if (!look || index == view.links.size() || survey.excuses(*hint.spot)) {
            continue;
        }
        const story::Link& link = view.links[index];
        const Region rectangle = taps.layout().rectangles[index];
        const Ring ring = ringAround(rectangle);
        const Owners owners(taps, state);
        const Reach reach(owners, view, link);
        Outline inRing;
        if (const Outline* subject = subjectIn(*survey.probes[*look], link.id)) {
            std::ranges::copy_if(*subject, std::back_inserter(inRing),
                                 [&](Vec2 point) { return ring.contains(point); });
        }
        // A shut link fails whatever the ring holds. The centre is tested both when no subject is
        // seen and when none of its points lie in the ring.
        const bool answers = link.isOpen(state) && (inRing.empty() ? reach.isSafe(ring.centre, squareFor(rectangle))
                                                                   : isTappable(inRing, reach, squareFor(rectangle)));
        if (!answers) {
            const std::string why = !link.isOpen(state) ? "the link is shut then"
                                    : inRing.empty()    ? culprit({ring.centre}, owners, view, link)
                                                        : culprit(inRing, owners, view, link);
            findings.push_back(fmt::format("hint {} rings link {}, but what the ring holds takes no finger's tap "
                                           "(showing {}): {}",
                                           hint.id, link.id, pictureNumbers(view, survey.looks[*look].shown), why));
        }
    }
}

} // namespace

// A link is always like itself. A purpose of a definite kind decides alone; for the rest, the sets
// of views they lead to must be equal, so going to views 3 and 4 is not like going to 3.
bool answersAlike(const story::Link& one, const story::Link& other) {
    if (&one == &other) {
        return true;
    }
    const Purpose purpose = purposeOf(one);
    if (purpose.kind != Purpose::Kind::Other) {
        return purpose == purposeOf(other);
    }
    const auto targets = [](const story::Link& link) {
        std::set<story::ViewId> views;
        for (const auto& goTo : story::allOf<story::change::GoTo>(link.actions)) {
            views.insert(goTo.view);
        }
        return views;
    };
    const std::set<story::ViewId> ours = targets(one);
    // Links that lead nowhere both have empty sets, which says nothing about what they do, so they
    // do not count as alike.
    return !ours.empty() && purposeOf(other).kind == Purpose::Kind::Other && ours == targets(other);
}

Findings proveSubjects(const Survey& survey, const ViewLayout& layout, const History& history) {
    const TapMap taps(survey.view, layout);
    Findings findings;
    proveLinkSubjects(survey, taps, history, findings);
    proveHintRings(survey, taps, history, findings);
    return findings;
}

} // namespace painter
