/*
 * Makes a bare head whose face is a drawing printed on its front half. A mood is first turned into
 * an Expression of lids, brows, mouth and gaze; `faceDrawing` then paints it in layers on a
 * canvas, with a Side for each eye and its surroundings. `bareHead` prints that canvas on one half
 * of an egg-shaped surface, closes the back with a plain half, and adds ears and a nose as solids.
 * Later strokes cover earlier ones, so the order of drawing matters throughout.
 */
#include "people/face.h"

#include "model/kit.h"

namespace painter {
namespace {

// The face is drawn in millimetres on the front half of the head, unrolled.
constexpr Vec2 sheet{470, 330};
// On the sheet y runs down, so the brow line has a smaller number than the eye line, and lifting
// something means subtracting.
constexpr double middle = sheet.x / 2;
constexpr double eyeLine = 176, eyeSpacing = 60, browLine = 126, mouthLine = 254;
constexpr Colour ink = 0x35160f;
constexpr Colour lips = 0x86352a;

enum class Lid { Open, Narrowed, Wide, Laughing, Shut };
enum class Mouth { Smile, Grin, Laugh, Wavy, Frown, Round, Smirk };

struct EyeLook {
    Lid lid = Lid::Open;
    /// Millimetres up, of the whole brow and of its inner end.
    double browLift = 0, browInner = 0;
};

struct Expression {
    // `left` is the side with the smaller x on the sheet, which is on the left for someone facing
    // the head.
    EyeLook left, right;
    Mouth mouth = Mouth::Smile;
    // In sheet directions and not mirrored, so both eyes look the same way.
    Vec2 gaze;
};

Expression expressionOf(Mood mood) {
    // For moods in which both eyes are alike and look straight ahead. The numbers after the lid
    // are the brow's lift and the lift of its inner end.
    const auto even = [](EyeLook eye, Mouth mouth) { return Expression{eye, eye, mouth, {}}; };
    switch (mood) {
    case Mood::Pleased: return even({Lid::Open, 6, 2}, Mouth::Grin);
    case Mood::Puzzled: return {{Lid::Narrowed, -4, -5}, {Lid::Open, 12, 5}, Mouth::Wavy, {-6, -5}};
    case Mood::PutOut: return even({Lid::Narrowed, -4, -15}, Mouth::Frown);
    case Mood::Delighted: return even({Lid::Laughing, 7, 4}, Mouth::Laugh);
    case Mood::Startled: return even({Lid::Wide, 15, 6}, Mouth::Round);
    case Mood::Asleep: return even({Lid::Shut, -3, 5}, Mouth::Round);
    case Mood::OneEyeOpen: return {{Lid::Shut, -8, -2}, {Lid::Open, 12, 0}, Mouth::Smirk, {}};
    case Mood::Determined: return even({Lid::Narrowed, -2, -12}, Mouth::Grin);
    case Mood::Fond: return even({Lid::Open, 2, 11}, Mouth::Smile);
    case Mood::Plain: break;
    }
    return even({}, Mouth::Smile);
}

/// Draws what there are two of. Its x runs outward from the middle of the eye.
class Side {
public:
    Side(Canvas& canvas, const Features& features, double sign) : canvas_(canvas), features_(features), sign_(sign) {}

    // Painted before the eye and the brow, which may overlap the blush and wrinkles.
    void cheek() {
        canvas_.spray(point({20, 48}), 42, Colour(0xee5f55).opacity(0.5));
        if (features_.freckles) {
            for (const Vec2 freckle : Outline{{-22, 42}, {-7, 47}, {8, 43}, {-14, 55}, {4, 57}}) {
                canvas_.disc(point(freckle), 2, 0xb5643c);
            }
        }
        if (features_.wrinkles) {
            const Colour crease = features_.skin.mixed(lips, 0.45);
            stroke({{32, 0}, {40, -2}, {47, -7}}, 2, crease);
            stroke({{32, 8}, {40, 10}, {46, 15}}, 2, crease);
            stroke({{-12, 30}, {4, 34}, {20, 28}}, 2, crease);
            stroke({{-26, 56}, {-14, 68}, {-11, 84}}, 2, crease);
        }
    }

    void brow(const EyeLook& look) {
        // Smaller eyes bring the brow down to them: a size of 0.72 lowers it by about 7.
        const double y = browLine - eyeLine - look.browLift + (1 - features_.eyeSize) * 26;
        const double weight = 6 * features_.browWeight;
        // A negative `browInner` pulls the end by the nose down into a scowl. At -15 it lies 13
        // below the outer end, while the crest moves by less than a third as much.
        const Vec2 inner{-26, y + 2 - look.browInner};
        const Vec2 crest{2, y - 4 - look.browInner * 0.3};
        stroke({inner, crest, {30, y + 4}}, weight, features_.brows);
    }

    void eye(Lid lid, Vec2 gaze) {
        if (lid == Lid::Laughing || lid == Lid::Shut) {
            // Laughing eyes arch upward and sleeping ones sag. Small eyes count as at least 0.85
            // wide, so that a closed eye stays readable.
            const double bow = lid == Lid::Laughing ? -16 : 12;
            const double reach = 28 * std::max(features_.eyeSize, 0.85);
            stroke({{-reach, 6}, {-reach / 2, 6 + bow * 0.8}, {reach / 2, 6 + bow * 0.8}, {reach, 6}}, 7, ink);
        } else {
            openEye(lid, gaze);
        }
    }

private:
    // Paints a whole eyeball first and then hides its top under a patch of skin, whose lower edge
    // is the lash line. The lid thus decides how much of the iris shows without any clipping.
    void openEye(Lid lid, Vec2 gaze) {
        const double size = features_.eyeSize * (lid == Lid::Wide ? 1.12 : 1);
        // A startled eye is larger but its iris smaller, 14.6 against 21 at size 1, so white shows
        // all round.
        const double iris = (lid == Lid::Wide ? 13 : 21) * size;
        // The resting offset is mirrored and turns both pupils slightly towards the nose. The gaze
        // is added after mirroring, and so are the highlights, which sit on the same side in both
        // eyes as if from one light.
        const Vec2 pupil = point({-2, 0}) + gaze * size;
        canvas_.oval(point({0, 0}), Vec2{32, 28} * size, ink).oval(point({0, 0}), Vec2{30.5, 26.5} * size, 0xffffff);
        canvas_.disc(pupil, iris, features_.iris.darker(0.5)).disc(pupil + Vec2{0, 1}, iris - 2.5, features_.iris);
        canvas_.disc(pupil, iris * 0.55, 0x120c0a).disc(pupil + Vec2{-0.36, -0.3} * iris, iris * 0.28, 0xffffff);
        canvas_.disc(pupil + Vec2{0.4, 0.4} * iris, iris * 0.13, 0xffffff);

        Outline lash = lid == Lid::Narrowed ? Outline{{-31, -3}, {-12, -12}, {12, -16}, {32, -10}}
                                            : Outline{{-31, -1}, {-17, -21}, {12, -24}, {32, -4}};
        for (Vec2& along : lash) {
            along = along * size;
        }
        // The lash is curved here just as `stroke` curves it, so patch and line share an edge. The
        // two extra corners run back from the outer to the inner end, so the outline does not
        // cross itself, and they reach beyond the eyeball.
        canvas_.polygon(points(joined({curved(lash), {{36 * size, -34 * size}, {-36 * size, -34 * size}}})),
                        features_.skin);
        stroke(lash, features_.lashes ? 7 : 5, ink);
        if (features_.lashes) {
            // A small flick at the outer end of the lash.
            canvas_.polygon(points({lash.back() + Vec2{-8, -9}, lash.back() + Vec2{12, -10}, lash.back() + Vec2{1, 4}}),
                            ink);
        }
    }

    // A `sign_` of -1 mirrors the offset about the middle of the face, so shapes are written once.
    Vec2 point(Vec2 offset) const { return {middle + sign_ * (eyeSpacing + offset.x), eyeLine + offset.y}; }

    Outline points(Outline offsets) const {
        std::ranges::transform(offsets, offsets.begin(), [this](Vec2 offset) { return point(offset); });
        return offsets;
    }

    void stroke(const Outline& through, double weight, Colour colour) {
        canvas_.line(points(curved(through)), weight, colour);
    }

    Canvas& canvas_;
    const Features& features_;
    double sign_;
};

// Takes no part in the mirroring, since the wavy mouth and the smirk are lopsided.
void drawMouth(Canvas& canvas, Mouth mouth) {
    const auto at = [](double x, double y) { return Vec2{middle + x, mouthLine + y}; };
    const auto open = [&](double reach, double drop) {
        // The corners of the mouth are given twice to keep them sharp while the rest of the edge
        // flows.
        const Outline edge = curved({at(-reach, -9), at(-reach, -9), at(0, -5), at(reach, -9), at(reach, -9),
                                     at(reach * 0.6, drop * 0.7), at(0, drop), at(-reach * 0.6, drop * 0.7)},
                                    Ends::Closed);
        // The tongue rests on the lowest point of the mouth: for a grin with a drop of 23 it spans
        // 9 to 23. The outline is drawn last, over the edges of teeth and tongue.
        canvas.polygon(edge, 0x561418).oval(at(0, drop - 7), {reach * 0.45, 7}, 0xe8676a);
        canvas.polygon(
            {at(-reach + 2, -8), at(0, -5), at(reach - 2, -8), at(reach - 9, 2), at(0, 5), at(-reach + 9, 2)},
            0xffffff);
        canvas.line(edge, 3, ink, Ends::Closed);
    };
    switch (mouth) {
    case Mouth::Smile: canvas.line(curved({at(-34, -4), at(-14, 7), at(14, 7), at(34, -4)}), 5, lips); break;
    case Mouth::Grin: open(44, 23); break;
    case Mouth::Laugh: open(48, 38); break;
    case Mouth::Wavy: canvas.line(curved({at(-26, 8), at(-10, 0), at(8, 6), at(26, -2)}), 5, lips); break;
    case Mouth::Frown: canvas.line(curved({at(-29, 12), at(-11, 1), at(11, 1), at(29, 12)}), 5, lips); break;
    case Mouth::Round: canvas.oval(at(0, 8), {19, 17}, 0x561418).oval(at(0, 17), {11, 6}, 0xe8676a); break;
    case Mouth::Smirk: canvas.line(curved({at(-26, 5), at(8, 7), at(34, -7)}), 5, lips); break;
    }
}

Canvas faceDrawing(const Features& features, Mood mood) {
    const Expression expression = expressionOf(mood);
    Canvas canvas(sheet.x, sheet.y, 768);
    // The same skin colour as the plain back half, so the two meet without a visible edge, and as
    // the patches of the eyelids.
    canvas.fill(features.skin);
    for (const auto& [sign, look] : {std::pair{-1, expression.left}, std::pair{1, expression.right}}) {
        Side side(canvas, features, sign);
        side.cheek();
        side.eye(look.lid, expression.gaze);
        // Must follow the eye, whose skin patch could otherwise cover a lowered brow.
        side.brow(look);
    }
    if (features.smudge) {
        const Colour grease = Colour(0x55504e).opacity(0.55);
        canvas.line({{128, 240}, {156, 232}}, 5, grease).line({{134, 251}, {160, 243}}, 5, grease);
    }
    drawMouth(canvas, expression.mouth);
    return canvas;
}

/// An egg with its point down. `u` runs across the front half and `v` from the chin to the crown.
Vec3 skull(double u, double v) {
    const double height = 2 * v - 1;
    // A power of 0.5 would give a round ball; 0.42 makes fuller sides, and the second factor
    // narrows the lower part. At heights of 0.6 and -0.6 the girth is about 0.83 and 0.76. The
    // floor keeps rounding from sending a negative number to `pow`.
    const double girth =
        std::pow(std::max(1 - height * height, 1e-9), 0.42) * (1 - 0.16 * smoothstep(-0.2, -1, height));
    // The middle of the sheet, u = 0.5, faces +z, and the edges end at the sides. The egg is
    // shaped at unit size and then stretched along each axis.
    return around(girth, mix(-90, 90, u), height) * headRadii;
}

} // namespace

Material flesh(Colour colour) {
    return material::matte(colour).glossy(0.12).glowing(0.16).inked(0.8);
}

Model bareHead(const Features& features, Mood mood) {
    const Material skin = flesh(features.skin);
    Model head;
    head.add(surface(skull, 32, 72, skin.printed(faceDrawing(features, mood))));
    // The same half turned round without the drawing. Its edges fall on those of the front because
    // both span exactly 180 degrees.
    head.add(surface(skull, 32, 72, skin)).turn(180);
    head.addPair(ellipsoid({0.014, 0.034, 0.024}, skin).turn(-25).at(0.15, -0.022, 0));
    // A bigger nose is also redder: a size of 2.1 mixes in about 36 per cent.
    const Material nose = flesh(features.skin.mixed(0xe2645a, 0.17 * features.noseSize)).inked(0.4);
    head.add(ellipsoid(Vec3{0.015, 0.013, 0.016} * features.noseSize, nose)).at(0, -0.048, 0.137);
    return head;
}

} // namespace painter
