/*
 * Builds the list of story turns, which `Actions::run` goes through from top to bottom. All but
 * the last pair a trigger with a flag that marks the turn as done.
 */
#include "story/milestones.h"

#include "story/rules/words.h"

namespace story {
namespace {

Actions once(const Condition& trigger, Flag hasRun, const Actions& steps) {
    // The flag is set before the steps, so the state already counts the turn as done when a save
    // among them is reached.
    return when(trigger and not hasRun, {set(hasRun), steps});
}

} // namespace

const Actions& storyMilestones() {
    using enum Flag;
    // Each `go` stands before its `save`: phaseCarFixed first moves the state to view 1684, and
    // only then asks for the save.
    static const Actions milestones{
        once(foundTMLogo1 and foundTMLogo2 and foundTMLogo3 and foundTMLogo4 and foundTMLogo5 and foundTMLogo6,
             foundAllTMLogos, achievement(13)),
        once(phaseCarFixed, didFirstForklift, {go(1684), save(), cutScene(2), milestone(2), achievement(2)}),
        once(phaseReadyForPaint, didSecondForklift, {go(1636), save(), cutScene(3), milestone(3), achievement(3)}),
        once(phaseMidGame, didThirdForklift, {go(1636), save(), cutScene(6), milestone(4), achievement(4)}),
        once(knockedDownTower, sawTowerFall, {go(1502), save(), cutScene(5), milestone(5), achievement(7)}),
        once(phaseNewCarLowered, liteGameOver, {achievement(5), go(1592), save(), milestone(6), cutScene(7)}),
        once(phaseEngineMods, movedToTrain, {go(1592), save(), cutScene(8), milestone(7), achievement(6)}),
        once(phaseEndGame, movedToFinish, {go(1592), save(), cutScene(9), milestone(8), achievement(9)}),
        when(phaseGameOver, {go(endView), save(), endOfGameReport(), cutScene(10), achievement(10)}),
    };
    return milestones;
}

} // namespace story
