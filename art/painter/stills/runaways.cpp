/*
 * Builds the three stills of one cut scene, and pairs each with its name in the table at the end.
 * Each scene function works on the Stage that it is given: it sets the camera and the light, adds
 * posed models, dresses the surroundings, and finally says how far the picture stays sharp. The
 * stock book is drawn flat on a Canvas first and then fixed to a box as a panel.
 */
#include "props/barrel.h"
#include "props/rabbitry.h"
#include "props/scrap.h"
#include "props/stores.h"
#include "props/wreck.h"
#include "settings/trail.h"
#include "stages/hutch_yard.h"
#include "stills/film.h"

// Cut scene 11: the locked computer, and the rabbits that it wants counted.
namespace painter::film {
namespace {

void lockedComputer(Stage& stage) {
    stage.camera({-0.08, 1.17, 1.25}, {0.03, 1.03, 0.1}, 56, -3);
    stage.sun(-25, 22);
    stage.add(hutches::lockedOffice());
    hutches::dress(stage);
    stage.effects().sharpTo = 1.5;
}

/// Open at a page of thirty-five rabbits in red neckerchiefs, and at the sum of them.
Model stockBook() {
    constexpr Colour ink = palette::navy;
    Canvas pages(200, 130, 1024);
    pages.fill(0xf3e8c8).box({98, 0}, {4, 130}, palette::tan.opacity(0.6));
    const auto rabbit = [&](Vec2 at, double size) {
        // All of a rabbit's ink goes down before any of its white, so the white ovals cover the
        // ink where the ears meet the head, and only an outer line remains. The rim is not
        // multiplied by size, which keeps the big rabbit's line as thin as the small ones'.
        for (const auto& [colour, edge] : {std::pair{ink, 0.5}, {Colour(0xffffff), 0.0}}) {
            const Vec2 rim{edge, edge};
            pages.oval(at + Vec2{-1.7, -6} * size, Vec2{1.3, 4} * size + rim, colour, -8);
            pages.oval(at + Vec2{1.7, -6} * size, Vec2{1.3, 4} * size + rim, colour, 8);
            pages.oval(at, Vec2{4, 3.5} * size + rim, colour);
        }
        pages.polygon({at + Vec2{-4, 3} * size, at + Vec2{4, 3} * size, at + Vec2{0, 7.5} * size}, palette::red);
        pages.disc(at + Vec2{-1.5, -0.3} * size, 0.5 * size, ink).disc(at + Vec2{1.5, -0.3} * size, 0.5 * size, ink);
    };
    for (int index = 0; index < 35; ++index) {
        // Seven to a row, by whole-number division: index 34 is column 6 of row 4, at 85 across
        // and 112 down, which still leaves it short of the fold at 98.
        rabbit({13 + index % 7 * 12, 20 + index / 7 * 23}, 1);
    }
    rabbit({150, 48}, 3.8);
    pages.text("-35", {150, 102}, 26, palette::red, {.face = Face::Slanted, .angle = -5});
    Model book = box({0.64, 0.43, 0.03}, material::leather(palette::maroon));
    book.add(box({0.6, 0.39, 0.02}, material::matte(palette::cream))).at(0, 0.02, 0.02);
    // The sheet's 200 by 130 is the proportion of the 0.6 by 0.39 block under it, and 0.215 is
    // that block's middle, 0.02 + 0.39 / 2.
    book.add(panel(pages, 0.6)).at(0, 0.215, 0.032);
    return book;
}

/// The book, the open door, and the last of them leaving.
void stockTaking(Stage& stage) {
    stage.camera({0, 0.95, 4.3}, {0, 0.62, 2}, 58);
    stage.sun(-25, 30);
    stage.add(strawBale(1)).turn(12).at(-0.55, 0, 2.65);
    stage.add(strawBale(3)).turn(12).at(-0.65, 0.38, 2.25);
    stage.add(strawBale(2)).turn(12).at(-0.65, 0, 2.25);
    stage.add(stockBook()).scale(1.15).tilt(-20).turn(14).at(-0.45, 0.44, 2.68);
    stage.add(rabbitHutch({.colour = hutches::carrotOrange, .door = HutchDoor::Open})).turn(-10).at(0.35, 0, -0.2);
    stage.add(runawayRabbit(RabbitPose::Hopping, -30)).turn(65).at(0.85, 0.55, 0.6);
    stage.add(runawayRabbit(RabbitPose::Hopping, -30)).turn(80).at(1.65, 0.15, 0.5);
    stage.add(runawayRabbit(RabbitPose::Standing, -10)).at(0.2, 1.3, -0.2).scale(0.7);
    hutches::dress(stage);
    stage.effects().sharpTo = 5;
}

/// Wren looks far and wide. They are all just behind her.
void settingOut(Stage& stage) {
    stage.camera({0, 1.3, 6}, {0, 0.9, 0}, 56);
    evening(stage, -35, 24);
    Pose scouting = pose::walking();
    scouting.lean = 10;
    scouting.left = {{0.06, 1.53, 0.29}, Grip::Open, {0, -1, 0}};
    scouting.right = {{-0.26, 0.95, 0.32}, Grip::Fist, {1, 0, 0}};
    Model hunter = wren(scouting, Mood::Determined);
    // The carrot takes its place from the hand, in Wren's own coordinates, so it follows when the
    // pose or her place on the stage is changed.
    hunter.add(carrot()).scale(1.2).roll(90).at(scouting.right.at);
    stage.add(hunter).turn(-38).at(-0.85, 0, 2.7);
    stage.add(hutches::baleStack(2)).turn(-10).at(1.55, 0, 1.2);
    // 0.76 is two bales of 0.38, the height at which one bale rests on another in stockTaking.
    stage.add(runawayRabbit(RabbitPose::Peeking, -25)).scale(1.3).turn(-10).at(1.55, 0.76, 1.05);
    stage.add(barrel(palette::teal)).at(0.3, 0, 0.6);
    stage.add(runawayRabbit(RabbitPose::Peeking, -20)).scale(1.3).at(0.3, 0.88, 0.82);
    stage.add(hutches::wagon()).turn(-15).at(3, 0, -2.5);
    stage.add(tireStack(3, 1)).at(-2.2, 0, 0.2);
    stage.add(runawayRabbit(RabbitPose::Peeking, 25)).scale(1.3).at(-2.2, 0.6, 0.36);
    stage.add(hutches::greenhouse()).turn(20).at(-4, 0, -6);
    layTrail(stage, {{1, 0, -8}, {-0.9, 0, -1}, {-0.8, 0, 3}, {-3, 0, 6}}, 1.2);
    hutches::dress(stage);
    stage.effects().sharpTo = 7;
}

const Stills stills{cutScene("11_1", lockedComputer), cutScene("11_2", stockTaking), cutScene("11_3", settingOut)};

} // namespace
} // namespace painter::film
