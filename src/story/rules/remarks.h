/*
 * Gives names to message ids, so that rules can pick a remark by its subject. There is nothing to
 * run: the constants hold numbers, and the rules that use them decide when a remark is due.
 */
#pragma once

#include "story/ids.h"

/// What Wren says in many places.
namespace story::remark {

// The answers of the puzzle templates.
constexpr MessageId alreadyTaken = 2912;
constexpr MessageId notYet = 2913;
constexpr MessageId done = 3286;
// From here on, one message for each missing tool. The constant tests nothing, so the rule that
// answers with it has to ask about the tool itself, for instance with `found` or `held`.
constexpr MessageId needsImpactWrench = 3324;
constexpr MessageId needsDrill = 3327;
constexpr MessageId needsWrench = 3335;
constexpr MessageId needsMallet = 3431;
constexpr MessageId needsForkliftKeys = 3482;

// A link that answers with one of these lies over that thing, so the picture must show it there.
constexpr MessageId wreck = 2994;
constexpr MessageId barrel = 2996;
constexpr MessageId ground = 2998;
constexpr MessageId warningSign = 3000;
constexpr MessageId shedWall = 3001;
constexpr MessageId sky = 3002;
constexpr MessageId forest = 3003;
// The ids have gaps, here from 3003 to 3005, so do not work one out from its neighbour. A wrong
// number compiles just as well and names another message.
constexpr MessageId gasCylinder = 3005;
constexpr MessageId crate = 3006;
constexpr MessageId shack = 3007;
constexpr MessageId seaMine = 3009;
constexpr MessageId junk = 3010;
constexpr MessageId crusherJaws = 3011;
constexpr MessageId container = 3012;
constexpr MessageId rustyMetal = 3013;
constexpr MessageId lockers = 3014;
constexpr MessageId trophies = 3017;
constexpr MessageId graffiti = 3018;
constexpr MessageId steelStructure = 3019;
constexpr MessageId fence = 3020;
constexpr MessageId oddsAndEnds = 3021;
constexpr MessageId bucket = 3022;
constexpr MessageId lawnChair = 3023;
// The bus has two ids, this one and 3031 for `busInside`. Under the rule above, mixing them up
// would ask the picture for the wrong side of it.
constexpr MessageId busOutside = 3025;
constexpr MessageId waterTank = 3026;
constexpr MessageId deck = 3027;
constexpr MessageId lantern = 3028;
constexpr MessageId pipes = 3029;
constexpr MessageId plant = 3030;
constexpr MessageId busInside = 3031;
constexpr MessageId guitar = 3032;
constexpr MessageId still = 3035;
constexpr MessageId dishes = 3036;
constexpr MessageId planks = 3037;
constexpr MessageId sofa = 3042;
constexpr MessageId machinery = 3044;
constexpr MessageId scrapHeap = 3045;
constexpr MessageId deadDashboard = 3049;
constexpr MessageId gearLever = 3050;
constexpr MessageId cabinWall = 3055;
constexpr MessageId stickerSign = 3056;
constexpr MessageId tornSeats = 3074;
constexpr MessageId boat = 3075;
constexpr MessageId atv = 3076;
constexpr MessageId truckFittings = 3077;
constexpr MessageId truck = 3078;
constexpr MessageId plasticBales = 3079;
constexpr MessageId bottles = 3080;
constexpr MessageId tirePile = 3083;
constexpr MessageId pallet = 3084;
constexpr MessageId rubble = 3085;
constexpr MessageId awning = 3086;
constexpr MessageId workbench = 3087;
constexpr MessageId ferryDeck = 3090;
constexpr MessageId oilCan = 3095;
constexpr MessageId auctionTag = 3096;
constexpr MessageId crane = 3098;
constexpr MessageId generator = 3100;
constexpr MessageId motorbike = 3102;
constexpr MessageId deliveryTruck = 3103;
constexpr MessageId soil = 3104;
// Just a remark: answering with it marks no rabbit as found, which is the work of
// `rabbits::markFound`.
constexpr MessageId rabbit = 3105;
constexpr MessageId hutch = 3106;
constexpr MessageId straw = 3107;
constexpr MessageId moth = 3109;
constexpr MessageId rabbitFeed = 3111;
constexpr MessageId landingGear = 3113;
constexpr MessageId tinRoof = 3114;
constexpr MessageId spilledScrap = 3115;
constexpr MessageId rivalCar = 3116;
constexpr MessageId curtains = 3117;
constexpr MessageId appliance = 3118;
constexpr MessageId cupboard = 3119;
constexpr MessageId sink = 3122;
constexpr MessageId bookshelf = 3123;
constexpr MessageId trainWall = 3132;
constexpr MessageId smallParts = 3133;
constexpr MessageId toolChest = 3134;
constexpr MessageId shelving = 3135;
constexpr MessageId gym = 3140;
// The tower has three ids: 3268 here, 3351 for `towerNear` and 3352 for `fallenTower`. Choose by
// what the view shows, and after knockedDownTower by the state as well.
constexpr MessageId towerFar = 3268;
constexpr MessageId projectCar = 3303;
// Separate from `crusherJaws`, 3011, which claims only that part for the picture.
constexpr MessageId crusher = 3306;
constexpr MessageId helicopter = 3349;
constexpr MessageId catapult = 3350;
constexpr MessageId towerNear = 3351;
constexpr MessageId fallenTower = 3352;
constexpr MessageId racer = 3383;
// Not interchangeable with `cabinWall`, 3055.
constexpr MessageId cabin = 3387;
constexpr MessageId fakeTurf = 3388;
constexpr MessageId golfBalls = 3389;
constexpr MessageId golfBag = 3390;
// A different id from `lawnChair`, 3023, although both name a chair.
constexpr MessageId golfChair = 3391;

} // namespace story::remark
