/*
 * Turns playthroughs into lines of text and back. recordGames plays them and writes each moment
 * through digitsOf; readGames hands each line to momentOf, which rebuilds the moment. The digits
 * carry no names, so both sides must walk the same flags, items and views in the same order, and a
 * file has to be recorded again when one of these lists changes.
 */
#include "games/games.h"

#include "story/rabbits.h"
#include "walkthrough/walkthrough.h"

#include <algorithm>
#include <fstream>

// A moment is a line: the game's number, the link, and a digit for each flag, each item, the rabbits and each view.
namespace painter {
namespace {

std::string digitsOf(const story::Yard& yard, const walkthrough::Moment& moment) {
    std::string digits;
    const auto put = [&](bool value) { digits += value ? '1' : '0'; };
    for (const story::Flag flag : story::allFlags) {
        put(moment.state.get(flag));
    }
    for (const story::Item item : story::allItems) {
        put(moment.state.found(item));
    }
    put(story::rabbits::areAllFound(moment.state));
    for (const auto& [id, view] : yard.views()) {
        // The binary search needs moment.views in ascending order.
        put(std::ranges::binary_search(moment.views, id));
    }
    return digits;
}

Moment momentOf(const story::Yard& yard, const std::string& digits, story::LinkId link) {
    Moment moment{.link = link};
    std::size_t position = 0;
    // A line with too few digits makes at throw instead of yielding a half-filled moment.
    const auto next = [&] { return digits.at(position++) == '1'; };
    for (const story::Flag flag : story::allFlags) {
        moment.state.set(flag, next());
    }
    for (const story::Item item : story::allItems) {
        moment.state.setFound(item, next());
    }
    setAllRabbitsFound(moment.state, next());
    for (const auto& [id, view] : yard.views()) {
        if (next()) {
            moment.views.push_back(id);
        }
    }
    return moment;
}

} // namespace

void recordGames(const std::filesystem::path& path) {
    using enum walkthrough::Manner;
    const story::Yard yard;
    std::ofstream file(path);
    // Also throws at once if the file could not be opened, since failbit is then already set.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    for (int game = 0; game < thoroughGames + carelessGames; ++game) {
        for (const walkthrough::Moment& moment :
             walkthrough::play(yard, game + 1, game < thoroughGames ? thorough : careless)) {
            const story::LinkId* link = moment.move ? std::get_if<story::LinkId>(&moment.move->input) : nullptr;
            file << game << ' ' << (link ? *link : 0) << ' ' << digitsOf(yard, moment) << '\n';
        }
    }
    // Closed by hand so that a failed last write throws; the destructor would swallow it.
    file.close();
}

std::vector<Game> readGames(const story::Yard& yard, const std::filesystem::path& path) {
    std::vector<Game> games(thoroughGames + carelessGames);
    std::ifstream file(path);
    std::size_t game = 0;
    story::LinkId link = 0;
    for (std::string digits; file >> game >> link >> digits;) {
        games.at(game).push_back(momentOf(yard, digits, link));
    }
    // Games are written in order, so a file that cannot be opened or stops before the last game
    // leaves this one empty.
    if (games.back().empty()) {
        throw std::runtime_error("cannot read the playthroughs in " + path.string());
    }
    return games;
}

void setAllRabbitsFound(story::GameState& state, bool found) {
    // Built once, by marking each rabbit in a scratch state, so the text has the very form that
    // markFound produces.
    static const std::string all = [] {
        story::GameState finished;
        for (int rabbit = 0; rabbit < story::rabbits::total; ++rabbit) {
            story::rabbits::markFound(finished, rabbit);
        }
        return finished.get(story::TextFlag::rabbitsFound);
    }();
    state.set(story::TextFlag::rabbitsFound, found ? all : "");
}

} // namespace painter
