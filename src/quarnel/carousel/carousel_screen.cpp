/*
 * Puts together one showing of the carousel and decides what a touch may do at any moment. The
 * constructor builds the background, the icons and the showcase, then either opens the end popup,
 * showcases a wanted game or just starts the icon cycle. The background's buttons and the icons
 * act only while neither popup is open, and a tap that reaches the backdrop closes the one that
 * is. What is pressed in a popup comes back to a handler here, which turns it into one of the
 * caller's actions.
 */
#include "quarnel/carousel/carousel_screen.h"

#include "platform/log.h"
#include "quarnel/carousel/pieces.h"

#include <fmt/core.h>

#include <algorithm>

namespace quarnel {

using namespace platform;
using namespace pieces;

namespace {

constexpr Size backdropSize{contentSize.width - 30, contentSize.height - 30};
constexpr Size pictureSize{1424, 1040};
constexpr Point titlePlace{0, -240};
constexpr float titleSize = 40;
constexpr Point subtitlePlace{0, -205};
constexpr float subtitleSize = 20;
constexpr Color subtitleColor = Color::grey(0.8F);

constexpr Point facebookLabelPlace{-178, 228};
constexpr Point facebookAreaPlace{-168, 228};
constexpr Point leavePlace{170, 228};
constexpr Size buttonArea{320, 80};
constexpr float buttonLabelSize = 26;

// Where the picture draws the recess that the title is set in, and the faces of the push buttons, inside their rims.
constexpr Rect titleRecess{-432, -277, 864, 90};
constexpr float titleMargin = 20;
constexpr Rect facebookFace{-326, 195, 308, 66};
constexpr Rect leaveFace{16, 195, 308, 66};

} // namespace

// The members are built in the order in which the class declares them: actions_ and games_ must be
// filled before background_, cycle_ and showcase_ are made from them. The callback given to cycle_
// puts the end popup back on top, because each entering icon is raised to the front.
CarouselScreen::CarouselScreen(const Platform& platform, const CarouselAssets& assets, const CarouselTexts& texts,
                               std::vector<CarouselGame> games, CarouselPurpose purpose, std::string_view showcaseCode,
                               CarouselActions actions)
    : log_(platform.log), assets_(assets), actions_(std::move(actions)), games_(std::move(games)),
      background_(buildBackground(platform.stage, texts, purpose)),
      cycle_(platform.stage, platform.device, games_, assets.hand, [this] { endPopup_.toFront(); }),
      showcase_(platform.stage, assets.showcaseBackground, texts, games_, cycle_,
                {[this] { click(); }, std::bind_front(&CarouselScreen::handleStoreButton, this)}) {
    // An icon's index is also its game's index in games_ and its page's index in the showcase, so
    // the three must keep the same order.
    for (std::size_t index = 0; index < games_.size(); ++index)
        whileNoPopupIsOpen(cycle_.icons()[index], [this, index] { showcase_.showcaseGame(index); });

    // The cycle still starts below in this case, so the icons move behind the end popup.
    if (purpose == CarouselPurpose::ending) {
        endPopup_ =
            makeEndPopup(platform.stage, assets, texts, actions_.moreGames ? MoreLabel::springsIn : MoreLabel::still,
                         [this](EndButton button) { handleEndButton(button); });
        actions_.playSound(assets.endSound);
    }

    // The empty code is ruled out separately because it would match an entry that has no
    // shortcode. When a game is showcased the cycle is not started here; closing the showcase sets
    // it going from that game.
    const auto wanted = std::ranges::find(games_, showcaseCode, &CarouselGame::shortcode);
    if (!endPopup_ && !showcaseCode.empty() && wanted != games_.end()) {
        log_.print(fmt::format("CAROUSEL: planning to showcase {} on this load.", showcaseCode));
        showcase_.showcaseGame(static_cast<std::size_t>(wanted - games_.begin()));
    } else {
        cycle_.moveNextGameIcontoCenter();
    }
}

DisplayObject CarouselScreen::buildBackground(Stage& stage, const CarouselTexts& texts, CarouselPurpose purpose) {
    DisplayObject group = stage.group();
    const auto addButton = [&](const std::string& label, Point labelPlace, const Rect& face, Point areaPlace,
                               std::function<void()> action) {
        group.adopt(inRoom(stage, stage.text({.text = label, .size = buttonLabelSize}), labelPlace, labelRoom(face)));
        // The label is held to the drawn face, while this almost clear area takes the touch. The
        // handler is attached before the piece is moved into the group, since `piece` must not be
        // used after that.
        DisplayObject piece = placed(area(stage, buttonArea, faintAlpha), areaPlace);
        whileNoPopupIsOpen(piece, std::move(action));
        group.adopt(std::move(piece));
    };

    DisplayObject backdrop = placed(stage.rect(backdropSize, Color::white()));
    backdrop.onTouchDown([this](Point) { handleTapEventBackground(); });
    group.adopt(std::move(backdrop));
    group.adopt(placed(stage.image(assets_.background, pictureSize)));
    // The margin comes off both ends: the room runs from x = -432 + 20 = -412 for 864 - 40 = 824
    // units, up to 412, and so stays centred on the title's place.
    const Rect titleRoom{titleRecess.x + titleMargin, titleRecess.y, titleRecess.width - 2 * titleMargin,
                         titleRecess.height};
    group.adopt(inRoom(stage, stage.text({.text = texts.title, .size = titleSize}), titlePlace, titleRoom));
    group.adopt(
        placed(stage.text({.text = texts.tapForInfo, .size = subtitleSize, .color = subtitleColor}), subtitlePlace));
    addButton(texts.facebook, facebookLabelPlace, facebookFace, facebookAreaPlace, actions_.openFacebook);
    // Only the label depends on the purpose; the action behind it is the same.
    addButton(purpose == CarouselPurpose::ending ? texts.restart : texts.exit, leavePlace, leaveFace, leavePlace,
              actions_.leave);
    return group;
}

// The handler holds its own copy of the action, because the action may destroy this screen.
void CarouselScreen::whileNoPopupIsOpen(DisplayObject& piece, std::function<void()> action) {
    onPress(piece, [this, action = std::move(action)] {
        // Refusing the touch lets it go on to what lies beneath, so that a tap on a button outside
        // the popup can still reach the backdrop and close the popup.
        if (endPopup_ || showcase_.isOpen())
            return false;
        // The sound has to come before the action, since `actions_` may be gone once the action
        // has run. For the same reason no member may be used after it.
        click();
        action();
        return true;
    });
}

void CarouselScreen::handleTapEventBackground() {
    if (endPopup_) {
        log_.print("CAROUSEL: Closing the end popup, so that the other games can be seen.");
        actions_.playSound(assets_.closeSound);
        // The cycle has been running behind the end popup, so nothing needs restarting here,
        // unlike after the showcase, whose close() resumes it.
        endPopup_.reset();
    } else if (showcase_.isOpen()) {
        log_.print("CAROUSEL: Closing the showcase.");
        actions_.playSound(assets_.closeSound);
        showcase_.close();
    } else {
        log_.print("CAROUSEL: Nothing was touched of interest!");
    }
}

void CarouselScreen::handleEndButton(EndButton button) {
    // All three buttons close the popup, and do so before their action runs.
    endPopup_.reset();
    if (button == EndButton::more) {
        log_.print("CAROUSEL: More button pressed");
        log_.print(actions_.moreGames ? "CAROUSEL: More button is revmob" : "CAROUSEL: More button is useless");
        // Calling an empty std::function throws, so the button only closes the popup when there is
        // no such action. This branch also returns before the click sound.
        if (actions_.moreGames)
            actions_.moreGames();
        return;
    }
    click();
    (button == EndButton::first ? actions_.endButton1 : actions_.endButton2)();
}

// The top button leads to the full edition for every game. The bottom one leads to the lite
// edition for a trial game only, and to the full edition for a game in parts or of unknown
// business.
void CarouselScreen::handleStoreButton(const CarouselGame& game, Showcase::Button button) {
    const bool isTop = button == Showcase::Button::top;
    const bool wantsLite = !isTop && game.business == CarouselGame::Business::trial;
    log_.print(fmt::format("CAROUSEL: PRESSED {} BUTTON. {}", isTop ? "TOP" : "BOTTOM", wantsLite ? "LITE" : "FULL"));
    actions_.openStore(game, wantsLite ? Edition::lite : Edition::full);
}

} // namespace quarnel
