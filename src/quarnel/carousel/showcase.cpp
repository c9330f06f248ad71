/*
 * Shows one game at a time over the halted icon cycle, using a frame shared by all games and a
 * page for each, built in advance and hidden until first needed. showcaseGame pauses the cycle and
 * brings the mask, frame, icon and page to the front; turnTo fades one game out and calls
 * showcaseGame for another after a short wait; close lets the cycle go on from the game last
 * shown. shown_ holds that game's index from showcaseGame until close, and the button handlers
 * read it when they are pressed.
 */
#include "quarnel/carousel/showcase.h"

#include "quarnel/carousel/pieces.h"

namespace quarnel {

using namespace platform;
using namespace pieces;

namespace {

constexpr Size backgroundSize{958, 524};
constexpr float maskAlpha = 0.6F;
// This and the next are stage coordinates, unlike the places below, because the icons are moved
// directly and not through placed().
constexpr float iconX = contentArea.center().x - 180;
constexpr float waitingIconX = -200;

/// Where the picture draws the recess that holds the description. The description keeps as far from its foot as it
/// is set from its top.
constexpr Rect descriptionRecess{102, -167, 342, 232};

constexpr Point titlePlace{-440, -200};
constexpr float titleSize = 30;
constexpr Point descriptionPlace{118, -160};
constexpr float descriptionWidth = 310;
// The recess ends at y = -167 + 232 = 65 and the text starts 7 units below its top, so the height
// is 65 - 7 + 160 = 218.
constexpr float descriptionHeight =
    descriptionRecess.bottom() - (descriptionPlace.y - descriptionRecess.y) - descriptionPlace.y;
constexpr float descriptionSize = 20;

constexpr Point topButtonPlace{268, 110};
constexpr Point bottomButtonPlace{268, 185};
constexpr Size buttonArea{300, 70};
/// The faces of the push buttons that the picture draws, inside their rims. They are wider than the touch areas, and
/// a label keeps to where a touch is taken.
constexpr Size buttonFace{334, 54};
static_assert(buttonFace.width > buttonArea.width);
constexpr float buttonLabelSize = 26;
constexpr float buttonAreaAlpha = 0.01F;
constexpr Color buttonAreaColor = Color::grey(0.3F);

constexpr Point previousPlace{-335, 178};
constexpr Point nextPlace{-22, 178};
constexpr Size previousArea{200, 80};
constexpr Size nextArea{180, 80};
/// The two areas reach out over the arrows beside their labels.
constexpr float arrowRoom = 50;
constexpr float turnLabelSize = 22;

constexpr Milliseconds maskFade{200};
constexpr Milliseconds quickFadeIn{600};
constexpr Milliseconds slowFadeIn{900};
constexpr Milliseconds frameFadeOut{200};
constexpr Milliseconds pageFadeOut{100};
constexpr Milliseconds turnTime{300};

std::string labelOf(Showcase::Button button, const CarouselGame& game, const CarouselTexts& texts) {
    const bool isTop = button == Showcase::Button::top;
    switch (game.business) {
    case CarouselGame::Business::trial: return isTop ? texts.getFull : texts.getLite;
    case CarouselGame::Business::parts: return isTop ? texts.playNextPart : texts.readNextPart;
    default: return {};
    }
}

} // namespace

Showcase::Showcase(Stage& stage, std::string_view background, const CarouselTexts& texts,
                   std::span<const CarouselGame> games, IconCycle& cycle, Handlers handlers)
    : stage_(stage), games_(games), cycle_(cycle), handlers_(std::move(handlers)),
      mask_(mask(stage, Color::black(), 0)) {
    buildFrame(background, texts);
    // The pages are added in the order of the games, so that one index serves for the game, its
    // page and its icon.
    for (const CarouselGame& game : games)
        pages_.push_back(buildPage(game, texts));
}

// The icons travel to the right, so the game that lies to the left of this one is the next in the list.
void Showcase::buildFrame(std::string_view background, const CarouselTexts& texts) {
    const auto addLabel = [&](const std::string& text, Point place, Point anchor) {
        add(frame_, placed(stage_.text({.text = text, .size = turnLabelSize}), place, anchor), quickFadeIn);
    };
    const auto addArea = [&](Size size, Point place, Point anchor, std::size_t step) {
        // Adding size - 1 and taking the remainder steps back by one without the unsigned index
        // falling below zero. With five games, step 4 leads from game 0 to (0 + 4) % 5 = 4, and
        // step 1 leads from game 4 round to 0.
        whileOpen(add(frame_, placed(area(stage_, size, faintAlpha), place, anchor), quickFadeIn),
                  [this, step] { turnTo((*shown_ + step) % games_.size()); });
    };

    add(frame_, placed(stage_.image(background, backgroundSize)), quickFadeIn);
    addLabel(texts.nextGame, nextPlace, rightEdge);
    addArea(nextArea, {nextPlace.x + arrowRoom, nextPlace.y}, rightEdge, games_.size() - 1);
    addLabel(texts.previousGame, previousPlace, leftEdge);
    // The area starts 50 units further out than its label, at x = -385, and runs inwards for 200
    // units to -185.
    addArea(previousArea, {previousPlace.x - arrowRoom, previousPlace.y}, leftEdge, 1);
}

Showcase::Pieces Showcase::buildPage(const CarouselGame& game, const CarouselTexts& texts) {
    Pieces page;
    const auto addButton = [&](Button button, Point place) {
        // This takes its width from the touch area and its height from the drawn face. For the top
        // button that is {118, 83, 300, 54}, centred on {268, 110}.
        const Rect touchedFace{place.x - buttonArea.width / 2, place.y - buttonFace.height / 2, buttonArea.width,
                               buttonFace.height};
        add(page,
            inRoom(stage_, stage_.text({.text = labelOf(button, game, texts), .size = buttonLabelSize}), place,
                   labelRoom(touchedFace)),
            slowFadeIn);
        // The buttons of all pages lie in the same two places, so the game is looked up through
        // shown_ at the moment of the press and not fixed when the page is built.
        whileOpen(add(page, placed(area(stage_, buttonArea, buttonAreaAlpha, buttonAreaColor), place), slowFadeIn),
                  [this, button] { handlers_.onStoreButton(games_[*shown_], button); });
    };

    add(page, placed(stage_.text({.text = game.title, .size = titleSize}), titlePlace, leftEdge), quickFadeIn);
    const TextOptions description{
        .text = game.description, .size = descriptionSize, .width = descriptionWidth, .height = descriptionHeight};
    add(page, placed(stage_.text(description), descriptionPlace, topLeftCorner), slowFadeIn);
    addButton(Button::top, topButtonPlace);
    addButton(Button::bottom, bottomButtonPlace);
    return page;
}

void Showcase::whileOpen(DisplayObject& area, std::function<void()> action) {
    onPress(area, [this, action = std::move(action)] {
        // The pieces stay on the stage after closing and are merely faded out, so a press that
        // comes then has to be passed on to what lies beneath.
        if (!isOpen())
            return false;
        handlers_.onClick();
        action();
        return true;
    });
}

void Showcase::showcaseGame(std::size_t index) {
    shown_ = index;
    // Pausing cancels every animation on the stage, so it must come before the ones started below.
    cycle_.pause();

    mask_.toFront();
    mask_.animate({.time = maskFade, .alpha = maskAlpha});
    raise(frame_);

    DisplayObject& icon = cycle_.icons()[index];
    // The pause has stopped the other icons wherever they were, and they would otherwise be left
    // standing there behind the popup.
    for (DisplayObject& other : cycle_.icons()) {
        if (&other != &icon)
            other.setAlpha(0);
    }
    // The icon is raised after the frame so that it lies on top of it, and the page is raised last
    // of all.
    icon.toFront();
    icon.animate({.time = quickFadeIn,
                  .easing = Easing::inQuad,
                  .x = iconX,
                  .width = IconCycle::largeIcon.width,
                  .height = IconCycle::largeIcon.height,
                  .alpha = 1});
    raise(pages_[index]);
}

// shown_ keeps the old index until the timer fires, so the popup counts as open during the turn,
// and closing it then resumes the cycle from the old game.
void Showcase::turnTo(std::size_t index) {
    stage_.cancelAllTransitions();
    fadeOut(frame_, frameFadeOut);
    fadeOut(pages_[*shown_], pageFadeOut);
    cycle_.icons()[*shown_].animate({.time = pageFadeOut, .alpha = 0});

    // The new icon waits small and clear beyond the left edge, so it slides in from there
    // whichever way the player turns.
    DisplayObject& icon = cycle_.icons()[index];
    icon.setAlpha(0);
    icon.setX(waitingIconX);
    icon.setSize(IconCycle::smallIcon);
    // The wait of 300 ms is longer than both fades, 200 ms for the frame and 100 ms for the page,
    // so the old game is gone before the frame is raised again.
    turning_ = stage_.timers().after(turnTime, [this, index] { showcaseGame(index); });
}

void Showcase::close() {
    const std::size_t index = *shown_;
    shown_.reset();
    // Without this, closing in the middle of a turn would let the timer open the showcase again.
    turning_.cancel();
    // This has to come before the fades and resumeFrom, whose new animations it would otherwise
    // cancel as well.
    stage_.cancelAllTransitions();
    fadeOut(pages_[index], pageFadeOut);
    cycle_.resumeFrom(index);
    mask_.animate({.time = maskFade, .alpha = 0});
    fadeOut(frame_, frameFadeOut);
}

DisplayObject& Showcase::add(Pieces& pieces, DisplayObject object, Milliseconds fadeInTime) {
    object.hide();
    // Remembers the strength the object was made with, so that raise brings a touch area back to
    // its 0.02 or 0.01 and not to full black or grey.
    const float fullAlpha = object.alpha();
    return pieces.emplace_back(Piece{std::move(object), fadeInTime, fullAlpha}).object;
}

void Showcase::raise(Pieces& pieces) {
    // Raising the pieces in the order they were added keeps their stacking, with each touch area
    // above its label.
    for (auto& [object, fadeInTime, fullAlpha] : pieces) {
        object.show();
        object.toFront();
        object.animate({.time = fadeInTime, .alpha = fullAlpha});
    }
}

// Changes only the current alpha; fullAlpha stays in the piece for the next raise.
void Showcase::fadeOut(Pieces& pieces, Milliseconds time) {
    for (Piece& piece : pieces)
        piece.object.animate({.time = time, .alpha = 0});
}

} // namespace quarnel
