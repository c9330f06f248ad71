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

// clang-format off
Quarnel::Quarnel(const quarnel::BuildSettings& settings, const platform::Platform& platform)
    : platform_(platform),
      settings_(settings.inEffect(platform.device.info().environment)),
      layout_(yard_, platform.device.resourceFolder()),

      callHome_(settings_, platform_),
      errors_(platform.log, platform.dialogs, errorsHome()),
      messages_(platform.log, errors_),
      alerts_(platform.dialogs, messages_),
      savedGame_(state_, platform.device, platform.log, errors_, alerts_, [this] { gameLoadedLate(); }),
      sound_(platform.audio, state_, settings_, platform.log, errors_),
      redraw_([this] { redrawCycle_.drawEverything(); }),

      services_(settings_, platform_, state_, callHome_, {messages_, errors_, sound_, redraw_}, savedGame_),

      display_(platform.stage, settings_, messages_, sound_, errors_),
      developerTexts_(platform.stage, platform.log, settings_),
      viewPicture_(display_, [this](platform::Point point) { tapRules_.handleNormalTapEvent(point); }),
      arrows_(display_),
      icons_(display_, state_, errors_,
             {.muteTouched = [this] { handleMUTEIconTouchEvent(); },
              .inventoryTouched = [this] { inventory_.inventoryShow(); }}),
      messageBox_(display_, messages_, errors_),
      inventory_(display_, platform.log, settings_, state_, messages_, sound_, redraw_, errors_, inventoryHooks()),
      cutScenes_(display_, platform.log, state_, messages_, sound_, redraw_, errors_, services_.particleEffects),
      ambience_(state_, sound_, cutScenes_),

      notes_(display_, settings_.features, messages_, sound_),
      popup_(display_, platform.log, messages_),
      objectives_(platform.log, state_, sound_, popup_, services_.callHome, services_.ads),
      checklist_(display_, platform.log, settings_, state_, messages_, alerts_, redraw_, objectives_, popup_, notes_,
                 services_.news, services_.ads,
                 [this](const story::Objective& objective) { hintPages_.doHints(objective, 1); }),
      hintPages_(display_, messages_, checklist_, services_.links),
      collectibles_(state_, messages_, sound_, errors_),
      sharing_(platform, settings_, messages_, alerts_, services_.callHome, services_.gamecenter),
      camera_(platform, display_, settings_.features, state_, messages_, sound_, redraw_, sharing_),
      privacy_(display_, messages_),
      map_(display_, settings_.features, state_, messages_, redraw_, errors_, services_.ads),
      fuelRacer_(platform.stage, platform.log, settings_, state_, messages_, sound_, redraw_),

      performer_{state_, messages_, sound_, redraw_, savedGame_, inventory_, cutScenes_, objectives_, collectibles_,
                 notes_, services_.callHome, services_.gamecenter, services_.links, services_.carousel},
      displayRules_{yard_, layout_, state_, platform.log, errors_, redraw_, viewPicture_, arrows_, ambience_,
                    services_.particleEffects, performer_},
      tapRules_{yard_, layout_, state_, platform.log, sound_, redraw_, arrows_, notes_, camera_, performer_},

      redrawCycle_{state_, redraw_, displayRules_, display_, cutScenes_, icons_, arrows_, messages_, messageBox_,
                   savedGame_, developerTexts_, map_, notes_, checklist_, popup_, camera_, privacy_},
      networkMenu_{settings_, state_, alerts_, services_.gamecenter, savedGame_},
      landingPage_(display_, platform.log, settings_, messages_, sound_, redraw_, cutScenes_, privacy_, networkMenu_),
      splashPage_(platform, display_, settings_, state_, messages_, sound_, landingPage_, services_.news,
                  services_.ads) {
    services_.news.setClosedCallback([this] { newsClosedEvent(); });
    services_.carousel.setRestartCallback([this] { gameRestart(); });
}
// clang-format on

core::ErrorReporter::SendHome Quarnel::errorsHome() {
    if (!settings_.productionMode || platform_.device.isSimulator())
        return {};
    return [this](std::string_view text) { callHome_.callHomeEpicError(text); };
}

core::Inventory::Hooks Quarnel::inventoryHooks() {
    using Location = aids::Notes::Location;
    return {
        .opened =
            [this] {
                popup_.bringPopupToFront();
                notes_.displayNotes();
            },
        .listArrived =
            [this] {
                notes_.displayNotes(Location::inventory);
                services_.ads.adsShowIfEnoughTimeHasPassed();
            },
        .listLeaving = [this] { notes_.deleteNotes(Location::inventory); },
        .closeUpArrived = [this] { services_.ads.adsShowIfEnoughTimeHasPassed(); },
        .isBlocked = [this] { return services_.news.newsIsShowingOnScreen(); },
        .save = [this] { savedGame_.gameSave(); },
        .cameraChosen =
            [this] {
                if (const auto objective = camera_.cameraCompletesObjective())
                    performer_.objectiveShowCompleted(*objective);
                camera_.cameraTakePictures();
            },
        .restartPressed = [this] { gameRestartIfConfirmed(); },
        .ratePressed = [this] { services_.links.openRateAppPrompting(); },
        .gameNetworkPressed = [this] { networkMenu_.open(); },
    };
}

void Quarnel::initiateGame() {
    platform_.device.hideStatusBar();
    logBanner(platform_.log, settings_);
    listenToBackKey();
    setBestMatchLanguage();
    display_.chooseFont(platform_.device.info().platformName);
    sound_.reserveChannels();
    createInterface();
    logFeaturesThatAreOff(platform_.log, settings_.features);
    savedGame_.gameLoad();
    startServices();
    platform_.log.print("INIT: Quarnel is 100% ready :)");
    platform_.log.print("INIT: Splashing in your face!");
    splashPage_.doSplashPage(quarnel::gameGetName(settings_, messages_, errors_));
}

void Quarnel::listenToBackKey() {
    if (settings_.market == Market::apple || settings_.market == Market::nook)
        return;
    platform_.device.onBackKey([this] {
        alerts_.ask(quitTitle, quitQuestion,
                    {{story::word::no}, {story::word::yes, [this] { platform_.device.requestExit(); }}});
    });
}

void Quarnel::setBestMatchLanguage() {
    const platform::DeviceInfo& device = platform_.device.info();
    const core::Language& best =
        core::bestMatchLanguage(settings_.market == Market::apple ? device.interfaceLanguage : device.localeLanguage);
    messages_.setLanguage(best, core::Catalogue::load(device.resourceFolder, best.code));
    platform_.stage.setLanguage(messages_.languageCode());
    services_.languageChosen();
}

void Quarnel::createInterface() {
    display_.createOverspillMasks();
    arrows_.create();
    icons_.displayAdjustInventoryIcon();
    icons_.displayAdjustMuteIcon();
    map_.createMapIcon(icons_.muteIconWidth());
    checklist_.createChecklistIconAndBack();
}

void Quarnel::startServices() {
    services_.carousel.setupCarouselInitial();
    services_.ads.adsConfigureDontInitiate();
    services_.serverConfig.processServerConfigInDatabase();
    services_.callHome.callHomeInitial();
    camera_.performInitialSetup();
    fuelRacer_.performInitialSetup();
    networkMenu_.logInIfAllowed();
}

void Quarnel::handleMUTEIconTouchEvent() {
    sound_.soundToggleMuteState();
    services_.carousel.ensureCarouselMuteSynced();
    ambience_.soundPlayEnvironmental();
    icons_.raiseMuteIcon();
    savedGame_.gameSave();
}

void Quarnel::newsClosedEvent() {
    const bool isViewCovered = checklist_.isChecklistShowing() || inventory_.isItemShowing() ||
                               landingPage_.landingShowing() || cutScenes_.cutScenesIsPlaying();
    if (!isViewCovered)
        redraw_.displayImages();
}

void Quarnel::gameRestartIfConfirmed() {
    alerts_.ask(story::word::headsUp, restartQuestion,
                {{story::word::ok, [this] { gameRestart(); }}, {story::word::cancel}});
}

void Quarnel::gameRestart() {
    platform_.log.print("RESTART: requested.");
    savedGame_.resetGame();
    startOver();
}

void Quarnel::gameLoadedLate() {
    sound_.soundFollowMuteState();
    services_.carousel.ensureCarouselMuteSynced();
    startOver();
}

void Quarnel::startOver() {
    messages_.clearPending();
    notes_.deleteAllNotes();
    cutScenes_.abandon();
    sound_.soundBackgroundMusicFadeOut({});
    services_.particleEffects.stopAndStartEmittersConditionally(quarnel::StopAll::yes);
    redraw_.hideInterfaces = false;
    redraw_.disableNextDisplayImages = false;
    splashPage_.doSplashPage(quarnel::gameGetName(settings_, messages_, errors_));
}

} // namespace game
