#include "layers/needs.h"

#include "layers/plan.h"

#include <bit>

// A stage only says what is true in each look. Which overlay a change belongs to is worked out here, cell by cell:
// the looks fall into kinds by what they show there, and the overlays that must cover the cell are the fewest for
// which the topmost one that is shown tells the kind.
namespace painter {
namespace {

constexpr int faintestShade = 9;
constexpr int fullShade = 30;
constexpr float substanceWorth = 50;

/// The kind of each look at one cell: the index of the first look that is like it.
using Kinds = std::vector<unsigned char>;

Kinds kindsAt(const Survey& survey, int cell, int shadeTolerance) {
    Kinds kinds;
    for (const std::optional<Probe>& probe : survey.probes) {
        unsigned char like = 0;
        while (like < kinds.size() && (kinds[like] != like || probe->differsInSubstance(*survey.probes[like], cell) ||
                                       probe->differenceInShade(*survey.probes[like], cell) > shadeTolerance)) {
            ++like;
        }
        kinds.push_back(like);
    }
    return kinds;
}

class Judge {
public:
    Judge(const Survey& survey, const std::vector<OverlaySet>& groups)
        : looks_(survey.looks), order_(byPreference(looks_)) {
        for (const OverlaySet group : groups) {
            candidates_.push_back(std::bit_floor(group));
        }
        // Where the games leave it open whether a change goes with an item or with a step of the story, it is the
        // step: an item's own changes are always seen alone. So the items' overlays are the first to be let off.
        dismissals_.assign(candidates_.rbegin(), candidates_.rend());
        std::ranges::stable_partition(dismissals_, [&](OverlaySet overlay) {
            return asksAboutItem(survey.view.overlays[std::countr_zero(overlay)].condition);
        });
        for (std::size_t look = 0; look < looks_.size(); ++look) {
            const bool counts = looks_[look].met != Look::Met::Never && survey.probes[look]->remarks().excuse.empty();
            weights_.push_back(!counts ? 1 : looks_[look].met == Look::Met::Usually ? usualWeight : usualWeight / 10);
        }
    }

    /// For each group, from -1 (must not cover the cell) to 1 (must).
    const std::vector<float>& verdicts(const Kinds& kinds, OverlaySet fixed) {
        std::vector<float>& verdicts = known_[{kinds, fixed}];
        if (verdicts.empty()) {
            const OverlaySet best = fewestCovering(kinds, fixed);
            for (const OverlaySet candidate : candidates_) {
                const int gain = error(kinds, best & ~candidate) - error(kinds, best | candidate);
                const double strength = gain == 0 ? 0 : mix(0.3, 1, saturate(std::abs(gain) / double{usualWeight}));
                verdicts.push_back(static_cast<float>(std::copysign(strength, gain)));
            }
        }
        return verdicts;
    }

private:
    static constexpr int usualWeight = 200;

    /// The weight of the looks that come out wrong if these overlays cover the cell.
    int error(const Kinds& kinds, OverlaySet covering) const {
        std::array<int, 65> kindOfLayer;
        kindOfLayer.fill(-1);
        int sum = 0;
        for (const std::size_t look : order_) {
            int& kind = kindOfLayer[std::bit_width(looks_[look].shown & covering)];
            kind = kind < 0 ? kinds[look] : kind;
            sum += kind == kinds[look] ? 0 : weights_[look];
        }
        return sum;
    }

    /// Whether the usual looks in which an overlay would lie on top are all of one kind.
    bool tellsKind(const Kinds& kinds, OverlaySet overlay, OverlaySet covering) const {
        std::set<int> met;
        for (std::size_t look = 0; look < looks_.size(); ++look) {
            if (weights_[look] == usualWeight && std::bit_floor(looks_[look].shown & (covering | overlay)) == overlay) {
                met.insert(kinds[look]);
            }
        }
        return met.size() <= 1;
    }

    OverlaySet fewestCovering(const Kinds& kinds, OverlaySet fixed) const {
        OverlaySet covering = fixed;
        for (auto candidate = candidates_.rbegin(); candidate != candidates_.rend(); ++candidate) {
            covering |= tellsKind(kinds, *candidate, covering) ? *candidate : 0;
        }
        const auto cost = [&](OverlaySet set) { return std::pair(error(kinds, set), std::popcount(set)); };
        for (bool improved = true; improved;) {
            improved = false;
            for (const OverlaySet candidate : dismissals_) {
                if (cost(covering ^ candidate) < cost(covering)) {
                    covering ^= candidate;
                    improved = true;
                }
            }
        }
        return covering;
    }

    const std::vector<Look>& looks_;
    std::vector<std::size_t> order_;
    std::vector<OverlaySet> candidates_, dismissals_;
    std::vector<int> weights_;
    std::map<std::pair<Kinds, OverlaySet>, std::vector<float>> known_;
};

OverlaySet covering(const std::vector<Region>& boxes, int cell) {
    const Region region = Probe::regionOf(cell);
    OverlaySet set = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        set |= (boxes[index] & region).empty() ? 0 : only(index);
    }
    return set;
}

} // namespace

std::map<OverlaySet, Worth> needsOf(const Survey& survey, const std::vector<Region>& fixedBoxes, OverlaySet open) {
    std::map<OverlaySet, Worth> needs;
    for (const OverlaySet group : conditionGroups(survey.view)) {
        if (group & open) {
            needs[group & open].resize(Probe::cells);
        }
    }
    std::vector<OverlaySet> groups;
    std::ranges::transform(needs, std::back_inserter(groups), [](const auto& entry) { return entry.first; });
    Judge judge(survey, groups);
    for (int cell = 0; cell < Probe::cells && !groups.empty(); ++cell) {
        int range = 0;
        for (const std::optional<Probe>& probe : survey.probes) {
            range = std::max(range, probe->differenceInShade(*survey.probes.front(), cell));
        }
        const OverlaySet fixed = covering(fixedBoxes, cell);
        const std::vector<float>& substance = judge.verdicts(kindsAt(survey, cell, 255), fixed);
        const std::vector<float>& shade =
            judge.verdicts(kindsAt(survey, cell, std::max(faintestShade, range / 3)), fixed);
        for (std::size_t group = 0; group < groups.size(); ++group) {
            const double shadeWorth = substance[group] == 0 ? shade[group] * saturate(range / double{fullShade}) : 0;
            needs[groups[group]][cell] = substance[group] * substanceWorth + static_cast<float>(shadeWorth);
        }
    }
    return needs;
}

} // namespace painter
