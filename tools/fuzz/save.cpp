#include "fuzz.h"
#include "support/package_files.h"
#include "support/saver.h"

// The save file. Whatever it holds, what the game then saves comes back, or else the player was told.
void feed(const std::string& input) {
    const support::TempFolder home;
    support::writeFile(home.path() / "documents" / core::SaveStore::fileName, input);

    story::GameState played;
    {
        support::Saver game(home.path());
        game.state.acquire(story::Item::drill);
        game.state.viewSet(1600);
        game.savedGame.gameSave();
        if (game.platform.alert())
            return;
        played = game.state;
    }
    const support::Saver resumed(home.path());
    require(resumed.state == played || resumed.platform.alert(), "a save is never lost in silence");
}
