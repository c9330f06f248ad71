/*
 * Checks that a player can tap what the links are for. proveLinks gathers the links of a view by
 * purpose and reports each link that can never be reached. Then it tries each purpose against the
 * deeds: the points where its subject is seen, or where the picture changes, are tapped one by one
 * in the state before the deed. A purpose gets at most one finding.
 */
#include "layers/proofs.h"
#include "layers/taps.h"

#include <fmt/core.h>

namespace painter {
namespace {

/// So much of a subject, in square units, must take taps; of a thing to find, also this share of all that is seen.
constexpr int leastArea = 120;
constexpr double leastShareOfFind = 0.35;

/// The links that serve one purpose.
struct Hotspot {
    Purpose purpose;
    std::set<story::LinkId> links;
};

// Points of several links are simply joined, as a tap on any of them serves the same purpose.
// Without a probe there are none.
Outline markedPoints(const Probe* probe, const Hotspot& hotspot) {
    Outline points;
    for (const story::LinkId link : hotspot.links) {
        if (probe && probe->subjects().contains(link)) {
            std::ranges::copy(probe->subjects().at(link), std::back_inserter(points));
        }
    }
    return points;
}

Outline changedPoints(const Probe& before, const Probe* after) {
    Outline points;
    for (int cell = 0; after && cell < Probe::cells; ++cell) {
        if (before.differsInSubstance(*after, cell)) {
            // The centre is entered as often as points fit into a cell, so that a changed cell
            // weighs as much as a marked area of its size.
            points.insert(points.end(), Probe::cellSize * Probe::cellSize / (Probe::pointSize * Probe::pointSize),
                          Probe::regionOf(cell).centre());
        }
    }
    return points;
}

/// What is wrong with a subject that is seen at these points; nothing if it can be tapped.
std::string faultOf(const Outline& points, const Hotspot& hotspot, const story::GameState& state, const TapMap& taps) {
    if (points.empty()) {
        return "has no subject in sight: mark one, or bring it out from behind what hides it";
    }
    const auto takesTap = [&](Vec2 point) {
        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        // Links that are closed in this state let the tap through to the next, so the answer
        // depends on the deed.
        const story::Link* link = taps.linkAt(x, y, [&](const story::Link& each) { return each.isOpen(state); });
        return link && hotspot.links.contains(link->id) && !taps.isUnderControl(x, y);
    };
    constexpr int pointArea = Probe::pointSize * Probe::pointSize;
    const auto tappable = std::ranges::count_if(points, takesTap) * pointArea;
    const auto seen = std::ssize(points) * pointArea;
    // A thing to find that is seen on 400 pixels must take taps on 140, its share; one seen on 200
    // needs 120, since its share of 70 is below the least area. For work, 120 is enough.
    if (tappable >= leastArea && (hotspot.purpose.kind == Purpose::Kind::Work || tappable >= leastShareOfFind * seen)) {
        return {};
    }
    return fmt::format("takes taps on only {} of the {} pixels of its subject", tappable, seen);
}

// A thing to find must be there whenever it can be taken. A work spot may be empty until its part is on, and where
// nothing is marked, the subject is what the work changes.
std::string faultOf(const Hotspot& hotspot, const Survey& survey, const std::vector<Deed>& deeds, const TapMap& taps) {
    const bool work = hotspot.purpose.kind == Purpose::Kind::Work;
    const bool whole = std::ranges::all_of(survey.probes, [](const auto& probe) { return probe.has_value(); });
    std::set<std::pair<OverlaySet, OverlaySet>> tried;
    std::string first;
    for (const Deed& deed : deeds) {
        const Probe* before = survey.probeShowing(deed.shownBefore);
        const Probe* after = survey.probeShowing(deed.shownAfter);
        // The pair is noted last, so a deed that fails an earlier test does not use it up. A pair
        // already tried is not judged again.
        if (!hotspot.links.contains(deed.link) || !before || !before->remarks().excuse.empty() ||
            !tried.emplace(deed.shownBefore, deed.shownAfter).second) {
            continue;
        }
        const Outline marked = markedPoints(before, hotspot);
        const Outline changed = changedPoints(*before, after);
        const std::string fault = faultOf(marked.empty() ? changed : marked, hotspot, deed.before, taps);
        const auto serves = [&](const Outline& points) { return faultOf(points, hotspot, deed.before, taps).empty(); };
        // One deed with a spot that can be tapped clears a work purpose, even after earlier
        // faults. A find has no such way out: a fault in any deed tried stands.
        if (work && (fault.empty() || serves(changed) || serves(markedPoints(after, hotspot)))) {
            return {};
        }
        // Work is blamed only if all looks were probed, as a missing one might have cleared it.
        // With neither marks nor a look afterwards there was nothing to judge by.
        if (first.empty() && !fault.empty() && (after || !marked.empty()) && (whole || !work)) {
            first = fmt::format("{} (showing {})", fault, pictureNumbers(survey.view, deed.shownBefore));
        }
    }
    return first;
}

bool canBeHit(const story::Link& link, Region rectangle, const TapMap& taps) {
    for (int y = rectangle.top; y < rectangle.bottom; ++y) {
        for (int x = rectangle.left; x < rectangle.right; ++x) {
            // Other links with a guard are taken as closed, since they need not be in the way. So
            // a link fails only if links without a guard cover it throughout.
            if (taps.linkAt(x, y, [&](const story::Link& each) { return !each.guard || &each == &link; }) == &link) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Findings proveLinks(const Survey& survey, const ViewLayout& layout, const std::vector<Deed>& deeds) {
    const TapMap taps(survey.view, layout);
    std::map<std::string, Hotspot> hotspots;
    Findings findings;
    // Links and rectangles go together by index, so both lists must be in the same order.
    for (std::size_t index = 0; index < survey.view.links.size(); ++index) {
        const story::Link& link = survey.view.links[index];
        if (const Purpose purpose = purposeOf(link); purpose.kind != Purpose::Kind::Other) {
            // The first link of a purpose creates the entry; later ones find it there and only add
            // their number.
            hotspots.try_emplace(purpose.what, Hotspot{purpose, {}}).first->second.links.insert(link.id);
        }
        if (!canBeHit(link, layout.rectangles[index], taps)) {
            findings.push_back(fmt::format("link {} lies wholly under earlier links", link.id));
        }
    }
    for (const auto& [what, hotspot] : hotspots) {
        // An excuse for one link covers the whole purpose.
        const bool excused =
            std::ranges::any_of(hotspot.links, [&](story::LinkId link) { return survey.excuses(link); });
        if (const std::string fault = excused ? "" : faultOf(hotspot, survey, deeds, taps); !fault.empty()) {
            // The set is ordered, so the lowest link number stands for the purpose.
            findings.push_back(fmt::format("link {} ({}) {}", *hotspot.links.begin(), what, fault));
        }
    }
    return findings;
}

} // namespace painter
