/*
 * Wires the game's parts together: each constructor builds its members and hands them references
 * to what was built before them. Members are built in the order the header declares them, whatever
 * the order written here, so moving a declaration can hand out something that is not built yet.
 * The references run from Foundation through Core, Aids and Scenes to Pages, while calls that come
 * later, such as touches and redraws, go through lambdas. These hold references or this, so the
 * parts must stay in place and outlive whatever borrows from them.
 */
#include "game/parts.h"

#include "platform/device.h"

namespace game {
namespace {

core::ErrorReporter::SendHome errorsHome(const platform::Platform& platform, const quarnel::BuildSettings& settings,
                                         quarnel::CallHome& callHome) {
    // Outside production mode, or on a simulator, the reporter gets an empty hook, so errors from
    // test runs are not sent home.
    if (!settings.productionMode || platform.device.isSimulator())
        return {};
    // Holds a reference to callHome, which Foundation declares before errors and so destroys after
    // it.
    return [&callHome](std::string_view text) { callHome.callHomeEpicError(text); };
}

/// What each redraw raises above the view, from the bottom up.
std::vector<RedrawCycle::Layer> layersAboveTheView(Core& core, Aids& aids) {
    // The bubble is displayed before its height is read, because the arrows are placed by that
    // height. With no message pending they get nullopt, meaning there is no bubble to make room
    // for.
    const auto speech = [&core] {
        if (core.kit.messages.pending().empty()) {
            core.arrows.displayAdjustArrowButtons(std::nullopt);
        } else {
            core.messageBox.displayNPCMessageBox();
            core.arrows.displayAdjustArrowButtons(core.messageBox.bubbleHeight());
        }
    };
    // A later entry ends up above an earlier one, so the overspill masks come last. The entries
    // marked true are skipped while hideInterfaces is set; the map's own interface, the camera
    // frame, the privacy policy and the masks are raised even then.
    return {
        {[&aids] { aids.map.injectMapUI(); }},
        {[&core] { core.icons.raiseInventoryIcon(); }, true},
        {[&core] { core.icons.raiseMuteIcon(); }, true},
        {[&aids] { aids.map.raiseMapIcon(); }, true},
        {speech, true},
        {[&aids] { aids.notes.displayNotes(); }, true},
        {[&aids] { aids.checklist.bringListToFront(); }, true},
        {[&aids] { aids.popup.bringPopupToFront(); }, true},
        {[&aids] { aids.camera.raiseFrame(); }},
        {[&aids] { aids.privacy.pushForward(); }},
        {[&core] { core.display.displayPushUpOverspillMasks(); }},
    };
}

} // namespace

// redraw has no entry here and is default-constructed, but it is declared before services, which
// is lent a reference to it.
Foundation::Foundation(const platform::Platform& platform, const quarnel::BuildSettings& settings,
                       story::GameState& state)
    : callHome(settings, platform), errors(platform.log, platform.dialogs, errorsHome(platform, settings, callHome)),
      messages(platform.log, errors), alerts(platform.dialogs, messages),
      savedGame(state, platform.device, platform.log, errors, alerts),
      sound(platform.audio, state, settings, platform.log, errors),
      services(settings, platform, state, callHome, {messages, errors, sound, redraw}, savedGame) {}

// The display has to come before the kit, since the kit carries a reference to it and is then
// passed to the cut scenes and the inventory.
Core::Core(const platform::Platform& platform, const quarnel::BuildSettings& settings, story::GameState& state,
           Foundation& foundation)
    : display(platform.stage, settings, foundation.messages, foundation.sound, foundation.errors),
      kit{platform.log,      settings,         state, display, foundation.messages, foundation.sound,
          foundation.redraw, foundation.errors},
      developerTexts(platform.stage, platform.log, settings), arrows(display),
      messageBox(display, foundation.messages, foundation.errors), cutScenes(kit, foundation.services.particleEffects),
      ambience(state, foundation.sound, cutScenes), inventory(kit, foundation.savedGame, foundation.services.news,
                                                              foundation.services.ads, foundation.services.links),
      icons(display, state, foundation.errors,
            {.muteTouched =
                 [this, &foundation] {
                     // The toggle comes first so that the steps after it work with the new
                     // setting. The save is asked for here because none of these lines requests a
                     // redraw, which would otherwise end in one. The hook uses icons itself, which
                     // is fine as it runs on a touch, after construction.
                     foundation.sound.soundToggleMuteState();
                     foundation.services.carousel.ensureCarouselMuteSynced();
                     ambience.soundPlayEnvironmental();
                     icons.raiseMuteIcon();
                     foundation.savedGame.gameSave();
                 },
             .inventoryTouched = [this] { inventory.inventoryShow(); }}) {}

// The popup is built before the objectives that use it, the notes before the checklist, and the
// sharing before the camera.
Aids::Aids(const platform::Platform& platform, Foundation& foundation, Core& core)
    : notes(core.display, core.kit.settings.features, core.kit.messages, core.kit.sound),
      popup(core.display, platform.log, core.kit.messages),
      objectives(platform.log, core.kit.state, core.kit.sound, popup, foundation.services.callHome,
                 foundation.services.ads),
      checklist(core.kit, foundation.alerts, objectives, popup, notes, foundation.services.news,
                foundation.services.ads, foundation.services.links),
      collectibles(core.kit.state, core.kit.messages, core.kit.sound, core.kit.errors),
      sharing(platform, core.kit.settings, core.kit.messages, foundation.alerts, foundation.services.callHome,
              foundation.services.gamecenter),
      camera(platform, core.display, core.kit.settings.features, core.kit.state, core.kit.messages, core.kit.sound,
             core.kit.redraw, sharing),
      privacy(core.display, core.kit.messages),
      map(core.display, core.kit.settings.features, core.kit.state, core.kit.messages, core.kit.redraw, core.kit.errors,
          foundation.services.ads),
      fuelRacer(platform.stage, platform.log, core.kit.settings, core.kit.state, core.kit.messages, core.kit.sound,
                core.kit.redraw) {}

// The tap hook captures this, so a copied or moved Scenes would still send taps to the old
// object's tapRules. Those are declared before viewPicture and so exist before it can pass on a
// tap.
Scenes::Scenes(const story::Yard& yard, const story::Layout& layout, Foundation& foundation, Core& core, Aids& aids)
    : performer{core.kit,
                foundation.savedGame,
                core.inventory,
                core.cutScenes,
                aids.objectives,
                aids.collectibles,
                aids.notes,
                {foundation.services.callHome, foundation.services.gamecenter, foundation.services.links,
                 foundation.services.carousel}},
      tapRules{yard, layout, core.kit, core.arrows, aids.notes, aids.camera, performer},
      viewPicture(core.display, [this](platform::Point point) { tapRules.handleNormalTapEvent(point); }),
      displayRules{
          yard,     layout, core.kit, viewPicture, core.arrows, core.ambience, foundation.services.particleEffects,
          performer} {}

// The landing page keeps a reference to networkMenu, and the splash page one to the landing page,
// so the three must be declared in that order.
Pages::Pages(const platform::Platform& platform, Foundation& foundation, Core& core, Aids& aids, const Scenes& scenes)
    : redrawCycle{core.kit.state,
                  foundation.redraw,
                  core.cutScenes,
                  scenes.displayRules,
                  layersAboveTheView(core, aids),
                  foundation.savedGame,
                  core.developerTexts},
      networkMenu{core.kit.settings, core.kit.state, foundation.alerts, foundation.services.gamecenter,
                  foundation.savedGame},
      landingPage(core.kit, core.cutScenes, aids.privacy, networkMenu),
      splashPage(platform, core.kit, landingPage, foundation.services.news, foundation.services.ads) {}

} // namespace game
