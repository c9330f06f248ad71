/*
 * Keeps a list of cards and moves each through three steps: built unseen, faded in, removed. add()
 * makes a card's picture, arrow and text at alpha 0 and sends them to the back of the stage.
 * displayNotes() fades in the cards that wait for a location and marks them as displayed, and
 * deleteNotes() removes marked cards alone. That mark also tells add() which slot it may fill
 * again.
 */
#include "aids/notes.h"

#include <algorithm>

namespace aids {

using core::DisplayObject;

namespace {

constexpr float fontSize = 26;
constexpr float textShareOfCard = 0.9F;
/// The hazard stripes round the card's edge. The note is set in the dark face within them.
constexpr float stripeWidth = 10;
constexpr float cardAlpha = 0.85F;
constexpr core::Milliseconds fadeTime{200};

/// How far the arrow, which is drawn pointing up, turns to point away from the card. Rows go down, columns right.
constexpr std::array<std::array<float, 3>, 3> arrowTurns{{{315, 0, 45}, {270, 0, 90}, {225, 180, 135}}};

// The result must stay within -1 to 1, since makeArrow() adds 1 to it to index arrowTurns. Up is
// -1 because y grows downwards.
int sign(story::Vertical direction) {
    return direction == story::Vertical::none ? 0 : direction == story::Vertical::up ? -1 : 1;
}
int sign(story::Horizontal direction) {
    return direction == story::Horizontal::none ? 0 : direction == story::Horizontal::left ? -1 : 1;
}

// Each call puts its object above the earlier ones, so the order of the calls decides what covers
// what.
void fadeIn(DisplayObject& object, float alpha) {
    object.toFront();
    object.animate({.time = fadeTime, .alpha = alpha});
}

} // namespace

void Notes::add(const Note& note, Location location) {
    if (!features_.useNotes)
        return;
    const platform::Point place{core::centre.x + static_cast<float>(note.dx),
                                core::centre.y + static_cast<float>(note.dy)};
    // Whether the card asks for a sound is settled here. Switching sounds on or off later does not
    // change the cards that already wait.
    Card card{.displayOnLocation = location, .playSound = !keepQuiet_};
    card.background = display_.image("quarnelflexibles/notes.background.png", place);
    card.arrow = makeArrow(note, card.background);
    card.text = display_.text({.text = messages_.messageGet(note.message),
                               .size = fontSize,
                               .width = textShareOfCard * card.background.width(),
                               .height = card.background.height() - 2 * stripeWidth,
                               .align = platform::Align::center,
                               .verticalAlign = platform::VerticalAlign::middle},
                              place);
    // The arrow is an empty object when the note has no direction, and it takes the same path as
    // the other parts.
    for (DisplayObject* part : {&card.background, &card.arrow, &card.text}) {
        part->setAlpha(0);
        part->toBack();
    }

    // A note that has been shown lies under the new view picture by now, so its slot is free.
    if (const auto slot = std::ranges::find_if(list_, &Card::wasDisplayed); slot != list_.end())
        *slot = std::move(card);
    else
        list_.push_back(std::move(card));
}

DisplayObject Notes::makeArrow(const Note& note, const DisplayObject& card) const {
    const int across = sign(note.horizontal);
    const int down = sign(note.vertical);
    // Without a direction the arrow would have nowhere to point, and the middle entry of
    // arrowTurns is only a filler.
    if (across == 0 && down == 0)
        return {};
    DisplayObject arrow =
        display_.image("quarnelflexibles/notes.arrow.png", {card.x() + static_cast<float>(across) * card.width() / 2,
                                                            card.y() + static_cast<float>(down) * card.height() / 2});
    // The anchor is the middle of the arrow's lower end, so its tail rests on the card's edge or
    // corner. A note with right and up gives across 1 and down -1: the top right corner, and
    // arrowTurns[0][2], which is 45 degrees.
    arrow.setAnchor({0.5F, 1});
    arrow.setRotation(arrowTurns[down + 1][across + 1]);
    return arrow;
}

void Notes::displayNotes(Location location) {
    bool wantsSound = false;
    for (Card& card : list_) {
        if (card.wasDisplayed || card.displayOnLocation != location)
            continue;
        card.wasDisplayed = true;
        wantsSound |= card.playSound;
        // Background first and text last, so that the words end up on top.
        fadeIn(card.background, cardAlpha);
        fadeIn(card.arrow, 1);
        fadeIn(card.text, 1);
    }
    if (wantsSound)
        sound_.soundNote();
}

void Notes::deleteNotes(Location location) {
    std::erase_if(list_, [&](const Card& card) { return card.wasDisplayed && card.displayOnLocation == location; });
}

} // namespace aids
