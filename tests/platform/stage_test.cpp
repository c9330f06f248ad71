/*
 * Exercises the display tree, its pictures, its transitions and its redraw flag on a headless
 * platform. Handles own their objects: assigning, resetting or leaving scope takes the object off
 * the stage, and calls on an emptied handle do nothing. Transitions run on the shared timers, so
 * `advance` drives them and `nextDue` shows whether the stage still wants to be woken.
 */
#include "platform/desktop/bitmap.h"
#include "support/headless_platform.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::namesOf;
using testing::ElementsAre;

class StageTest : public testing::Test, public support::HeadlessPlatform {
protected:
    DisplayObject label(const std::string& words) {
        DisplayObject text = stage.text({.text = words});
        text.setPosition(contentArea.center());
        return text;
    }

    // Each call writes to the same path in the caches folder, so a second picture would overwrite
    // the first.
    std::string writeJpeg(int width, int height) {
        std::string file = device.cachesFolder() / "view.jpg";
        Bitmap bitmap(width, height);
        EXPECT_TRUE(saveJpeg(bitmap, file));
        return file;
    }
};

TEST_F(StageTest, NewObjectsGoOnTopAndHandlesTakeTheirsAway) {
    DisplayObject a = label("a");
    DisplayObject b = label("b");
    DisplayObject c = label("c");
    a.toFront();
    c.toBack();
    // Texts are listed from back to front.
    EXPECT_THAT(namesOf(visibleTexts()), ElementsAre("c", "b", "a"));

    // The new label is put on top before the old one is released by the assignment, so "d" ends up
    // above "a".
    b = label("d");
    c.reset();
    { const DisplayObject brief = label("e"); }
    EXPECT_THAT(namesOf(visibleTexts()), ElementsAre("a", "d"));
    EXPECT_EQ(objectCount(), 2U);
}

TEST_F(StageTest, AGroupPlacesItsChildrenAndTakesThemWithIt) {
    DisplayObject group = stage.group();
    DisplayObject child = stage.rect({40, 20});
    group.insert(child);
    child.insert(group); // A circle is refused.
    group.adopt(label("adopted"));
    group.setPosition({100, 50});
    group.setScale(2);
    child.setAnchor({0, 1});
    child.setPosition({10, 10});
    // The child's anchor lands at (100 + 2 * 10, 50 + 2 * 10) = (120, 70). An anchor y of 1 is the
    // bottom edge, so a doubled height of 40 puts the top at 30.
    EXPECT_EQ(child.bounds(), (Rect{120, 30, 80, 40}));

    // Removing the group ends the child's transition without completing it, and the emptied handle
    // then accepts calls without effect.
    child.animate({.time = 10ms, .onComplete = [] { FAIL(); }});
    group.reset();
    EXPECT_FALSE(child);
    child.toFront();
    child.setAlpha(0.5F);
    child.animate({.time = 10ms, .onComplete = [] { FAIL(); }});
    advance(100);
    EXPECT_EQ(objectCount(), 0U);
}

TEST_F(StageTest, PicturesKnowTheirSizeAndUnreadableOnesAreLogged) {
    const std::string view = writeJpeg(64, 36);
    EXPECT_EQ(stage.image(view).size(), (Size{64, 36}));
    EXPECT_FALSE(stage.picture("icon.png")->size == Size{});

    // The file was readable a moment ago. That it now counts as missing shows that the picture is
    // read again once the object that used it is gone.
    std::filesystem::resize_file(view, 30);
    for (const std::string& path : {view, std::string("nowhere.png"), std::string("layout")}) {
        const DisplayObject panel = stage.image(path, contentSize);
        EXPECT_TRUE(panel.isMissingPicture()) << path;
        // A missing picture keeps the size that was asked for, so the layout around it holds.
        EXPECT_EQ(panel.size(), contentSize);
        EXPECT_TRUE(log.contains("missing picture " + path));
    }
}

TEST_F(StageTest, WhatAnOpaqueFullScreenPictureCoversIsNotDrawn) {
    const DisplayObject beneath = label("beneath");
    DisplayObject view = stage.image(writeJpeg(64, 36), contentSize);
    view.setPosition(contentArea.center());
    EXPECT_FALSE(showsText("beneath"));

    view.setAlpha(0.9F);
    EXPECT_TRUE(showsText("beneath"));
    view.setAlpha(1);
    // Even a small shift leaves part of the stage uncovered, which is enough for the objects
    // beneath to be drawn again.
    view.setX(650);
    EXPECT_TRUE(showsText("beneath"));
}

TEST_F(StageTest, AStillStageAsksForNothing) {
    DisplayObject box = stage.rect({10, 10});
    box.animate({.time = 100ms, .delay = 5s, .x = 50});
    // Taking the flag also clears it, so each check tells whether something changed since the one
    // before.
    EXPECT_TRUE(stage.takeNeedsDrawing());
    // During the delay no frames are requested; the next wake-up is the start of the transition
    // itself.
    EXPECT_EQ(timers.nextDue(), 5s);

    advance(5100);
    EXPECT_TRUE(stage.takeNeedsDrawing());
    // Setting the value that the box already has must not cause a redraw.
    box.setX(50);
    tap(50, 0);
    EXPECT_FALSE(stage.takeNeedsDrawing());
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

TEST_F(StageTest, ADelayedTransitionStartsFromWhereTheOneBeforeItEnded) {
    DisplayObject box = stage.rect({10, 10});
    Milliseconds completedAt{0};
    box.animate({.time = 200ms, .easing = Easing::inQuad, .x = 100, .width = 50, .alpha = 0});
    box.animate({.time = 100ms, .delay = 200ms, .x = 0, .onComplete = [&] { completedAt = timers.now(); }});

    advance(100);
    // Halfway through, inQuad yields 0.5 * 0.5 = 0.25: x is 25, width is 10 + 40 * 0.25 = 20 and
    // alpha is 1 - 0.25.
    EXPECT_FLOAT_EQ(box.x(), 25);
    EXPECT_FLOAT_EQ(box.width(), 20);
    EXPECT_FLOAT_EQ(box.alpha(), 0.75F);
    advance(150);
    // At 250 ms the second transition is halfway from 100 to 0. Had it taken its start value when
    // it was requested, x would be 0 throughout.
    EXPECT_FLOAT_EQ(box.x(), 50);
    advance(1000);
    EXPECT_EQ(box.x(), 0);
    EXPECT_EQ(completedAt, 300ms);
}

TEST_F(StageTest, ACompletionMayRemoveItsObjectAndCancellingSkipsIt) {
    DisplayObject box = stage.rect({10, 10});
    // Both transitions of the box end at the same moment, and the first completion removes the
    // box, so the second must not be called.
    box.animate({.time = 50ms, .onComplete = [&] { box.reset(); }});
    box.animate({.time = 50ms, .onComplete = [] { FAIL(); }});
    DisplayObject other = stage.rect({10, 10});
    other.animate({.time = 200ms, .x = 200, .onComplete = [] { FAIL(); }});

    advance(100);
    stage.cancelAllTransitions();
    advance(1000);
    EXPECT_FALSE(box);
    // Cancelling leaves the object where it was, halfway to 200, rather than jumping to the end.
    EXPECT_FLOAT_EQ(other.x(), 100);
}

TEST(Easing, RunsFromZeroToOneAndOnlyTheElasticOneOvershoots) {
    for (const Easing easing : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inExpo, Easing::outElastic}) {
        // Testing just beside 0 and 1 catches a jump that special handling of the exact ends would
        // hide.
        EXPECT_NEAR(ease(easing, 0.0001F), 0, 0.01F);
        EXPECT_NEAR(ease(easing, 0.9999F), 1, 0.01F);
        EXPECT_EQ(ease(easing, 0.15F) > 1, easing == Easing::outElastic);
    }
}

TEST(Device, KeepsItsIdFromOneRunToTheNext) {
    const support::TempFolder home;
    const std::string id = support::HeadlessPlatform({.home = home.path()}).device.deviceId();
    // The first platform is already destroyed here, so the id can only have come from the home
    // folder.
    EXPECT_EQ(support::HeadlessPlatform({.home = home.path()}).device.deviceId(), id);
    EXPECT_NE(support::HeadlessPlatform().device.deviceId(), id);
}

} // namespace
} // namespace platform
