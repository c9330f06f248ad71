/*
 * Runs the game from start to restart. The constructor builds the parts and then sets the hooks
 * that let lower parts call higher ones; initiateGame must follow, and it prepares language, sound
 * and interface before it loads the save, starts the services and shows the splash page. After
 * that, control comes back through hooks: from the redraw, the news, the carousel, the inventory
 * and a late load. A restart and a late load both end in startOver, which clears what was going on
 * and splashes again.
 */
#include "game/quarnel.h"

#include "game/build_labels.h"
#include "platform/device.h"
#include "quarnel/game_identity.h"

namespace game {

using quarnel::Market;

namespace {

constexpr story::MessageId quitTitle = 558;
constexpr story::MessageId quitQuestion = 559;
constexpr story::MessageId restartQuestion = 22;

} // namespace

// The parts are handed the members platform_, settings_ and state_, not the arguments, so those
// are declared before them and outlive them.
Quarnel::Quarnel(const quarnel::BuildSettings& settings, const platform::Platform& platform)
    : platform_(platform), settings_(settings.inEffect(platform.device.info().environment)),
      layout_(yard_, platform.device.resourceFolder()), base_(platform_, settings_, state_),
      core_(platform_, settings_, state_, base_), aids_(platform_, base_, core_),
      scenes_(yard_, layout_, base_, core_, aids_), pages_(platform_, base_, core_, aids_, scenes_) {
    // The hooks that lead up the layers, now that there is something at their end.
    base_.redraw.drawWith([this] { pages_.redrawCycle.drawEverything(); });
    base_.savedGame.setLateLoadCallback([this] { gameLoadedLate(); });
    base_.services.news.setClosedCallback([this] { newsClosedEvent(); });
    base_.services.carousel.setRestartCallback([this] { gameRestart(); });
    core_.inventory.setHooks(inventoryHooks());
}

core::Inventory::Hooks Quarnel::inventoryHooks() {
    using Location = aids::Notes::Location;
    return {
        .opened =
            [this] {
                aids_.popup.bringPopupToFront();
                aids_.notes.displayNotes();
            },
        .listArrived = [this] { aids_.notes.displayNotes(Location::inventory); },
        .listLeaving = [this] { aids_.notes.deleteNotes(Location::inventory); },
        .cameraChosen =
            [this] {
                // The completed objective is shown before the camera starts, and is skipped when
                // choosing the camera completes none.
                if (const auto objective = aids_.camera.cameraCompletesObjective())
                    scenes_.performer.objectiveShowCompleted(*objective);
                aids_.camera.cameraTakePictures();
            },
        .restartPressed = [this] { gameRestartIfConfirmed(); },
        .gameNetworkPressed = [this] { pages_.networkMenu.open(); },
    };
}

std::string Quarnel::gameName() {
    return quarnel::gameGetName(settings_, base_.messages, base_.errors);
}

void Quarnel::initiateGame() {
    platform_.device.hideStatusBar();
    logBanner(platform_.log, settings_);
    listenToBackKey();
    setBestMatchLanguage();
    core_.display.chooseFont(platform_.device.info().platformName);
    base_.sound.reserveChannels();
    createInterface();
    logFeaturesThatAreOff(platform_.log, settings_.features);
    // The load comes after the language is set, so that a question about it can use the chosen
    // texts, and before the services start, as logInIfAllowed reads a flag from the state.
    base_.savedGame.gameLoad();
    startServices();
    platform_.log.print("INIT: Quarnel is 100% ready :)");
    platform_.log.print("INIT: Splashing in your face!");
    pages_.splashPage.doSplashPage(gameName());
}

void Quarnel::listenToBackKey() {
    if (settings_.market == Market::apple || settings_.market == Market::nook)
        return;
    platform_.device.onBackKey([this] {
        base_.alerts.ask(quitTitle, quitQuestion,
                         {{story::word::no}, {story::word::yes, [this] { platform_.device.requestExit(); }}});
    });
}

void Quarnel::setBestMatchLanguage() {
    const platform::DeviceInfo& device = platform_.device.info();
    // The Apple market goes by the interface language, every other one by the locale.
    const core::Language& best =
        core::bestMatchLanguage(settings_.market == Market::apple ? device.interfaceLanguage : device.localeLanguage);
    // The messages get their language first, because the stage is then given the code that they
    // report.
    base_.messages.setLanguage(best, core::Catalogue::load(device.resourceFolder, best.code));
    platform_.stage.setLanguage(base_.messages.languageCode());
    base_.services.languageChosen();
}

void Quarnel::createInterface() {
    core_.display.createOverspillMasks();
    core_.arrows.create();
    core_.icons.displayAdjustInventoryIcon();
    core_.icons.displayAdjustMuteIcon();
    // The map icon is created with the mute icon's width, so the mute icon has to be placed before
    // it.
    aids_.map.createMapIcon(core_.icons.muteIconWidth());
    aids_.checklist.createChecklistIconAndBack();
}

void Quarnel::startServices() {
    quarnel::Services& services = base_.services;
    services.carousel.setupCarouselInitial();
    services.ads.adsConfigureDontInitiate();
    services.serverConfig.processServerConfigInDatabase();
    services.callHome.callHomeInitial();
    aids_.camera.performInitialSetup();
    aids_.fuelRacer.performInitialSetup();
    pages_.networkMenu.logInIfAllowed();
}

void Quarnel::newsClosedEvent() {
    // A redraw lays a new view picture over the whole stage, so it is held back while the
    // checklist, an inventory item, the landing page or a cut scene is showing.
    const bool isViewCovered = aids_.checklist.isChecklistShowing() || core_.inventory.isItemShowing() ||
                               pages_.landingPage.landingShowing() || core_.cutScenes.cutScenesIsPlaying();
    if (!isViewCovered)
        base_.redraw.displayImages();
}

void Quarnel::gameRestartIfConfirmed() {
    base_.alerts.ask(story::word::headsUp, restartQuestion,
                     {{story::word::ok, [this] { gameRestart(); }}, {story::word::cancel}});
}

// The carousel's hook comes straight here, while the inventory's button asks the player first. The
// state is reset before startOver, so the new splash begins from the fresh game.
void Quarnel::gameRestart() {
    platform_.log.print("RESTART: requested.");
    base_.savedGame.resetGame();
    startOver();
}

void Quarnel::gameLoadedLate() {
    // Sound and carousel were set up before this state came in, so both are brought in line with
    // its mute setting before the splash page starts its music.
    base_.sound.soundFollowMuteState();
    base_.services.carousel.ensureCarouselMuteSynced();
    startOver();
}

void Quarnel::startOver() {
    base_.messages.clearPending();
    aids_.notes.deleteAllNotes();
    core_.cutScenes.abandon();
    base_.sound.soundBackgroundMusicFadeOut({});
    base_.services.particleEffects.stopAndStartEmittersConditionally(quarnel::StopAll::yes);
    // Left set, these two would carry over into the next game: hideInterfaces, for one, would keep
    // the icons, arrows and speech bubble out of its redraws.
    base_.redraw.hideInterfaces = false;
    base_.redraw.disableNextDisplayImages = false;
    pages_.splashPage.doSplashPage(gameName());
}

} // namespace game
