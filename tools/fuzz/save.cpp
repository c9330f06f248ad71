#include "fuzz.h"
#include "support/package_files.h"
#include "support/test_game.h"

// The save file. Whatever it holds, the game starts and plays.
void feed(const std::string& input) {
    const support::TempFolder home;
    const support::GameOptions options{.settings = {.features = {.useCarousel = false}},
                                       .platform = {.home = home.path()}};
    support::writeFile(home.path() / "documents" / core::SaveStore::fileName, input);

    support::TestGame game(options);
    game.dialogs.dismiss();
    game.pressPlay();
    game.tap(640, 400);
    game.tap(support::spot::inventoryIcon);
}
