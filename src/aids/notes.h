#pragma once

#include "core/display.h"
#include "story/rules/actions.h"

namespace aids {

/// Small cards with an arrow that point the player at something. A note is added while a screen is drawn, fades in
/// when that screen is complete, and goes with the next tap.
class Notes {
public:
    using Note = story::effect::Note;

    /// The screen that a note belongs to.
    enum class Location { normal, inventory, checklist, map };

    Notes(core::Display& display, const quarnel::Features& features, core::Messages& messages, core::Sound& sound)
        : display_(display), features_(features), messages_(messages), sound_(sound) {}

    void notesAdd(const Note& note) { add(note, Location::normal); }
    void notesAddNoArrow(int dx, int dy, story::MessageId message) { notesAdd({dx, dy, message, {}, {}}); }
    void notesAddToInventory(const Note& note) { add(note, Location::inventory); }
    void notesAddToChecklist(const Note& note) { add(note, Location::checklist); }
    void notesAddToMap(const Note& note) { add(note, Location::map); }

    /// Decides whether the notes that are added from now on ask for their sound.
    void notesSoundsDisable() { keepQuiet_ = true; }
    void notesSoundsEnable() { keepQuiet_ = false; }

    /// Fades in the notes that wait for `location`, with one sound between them.
    void displayNotes(Location location = Location::normal);
    /// Removes the notes that are shown there. Those that still wait are kept.
    void deleteNotes(Location location = Location::normal);
    void deleteAllNotes() { list_.clear(); }

private:
    struct Card {
        core::DisplayObject background;
        core::DisplayObject arrow;
        core::DisplayObject text;
        Location displayOnLocation = Location::normal;
        bool playSound = false;
        bool wasDisplayed = false;
    };

    void add(const Note& note, Location location);
    [[nodiscard]] core::DisplayObject makeArrow(const Note& note, const core::DisplayObject& card) const;

    core::Display& display_;
    const quarnel::Features& features_;
    core::Messages& messages_;
    core::Sound& sound_;
    std::vector<Card> list_;
    bool keepQuiet_ = false;
};

} // namespace aids
