#pragma once

#include "settings/yard.h"

// What the views of the scrap pile share.
namespace painter::pile {

inline const Yard yard{
    .accent = palette::rust, .backlot = Backlot::Scrap, .weeds = 0.8, .litter = 1.8, .dappled = false};

/// `dressYard`, on dark red earth that is strewn with bolts and swarf.
void dress(Stage&, const Yard& = yard);

/// Odo's auction stage, 9 x 4.6 with its boards at `stageHeight` and its steps in front. His booth, table and
/// microphone are at the left, and the lots that wait their turn at the right.
Model auctionStage();
constexpr double stageHeight = 0.9;

/// The auction corner's hazard shed as it is seen from here, and the hood that leans against it.
Model distantShed();
Model distantHood();

/// The coin telescope on its post, 1.7 high. It looks along -z and a little up.
Model coinTelescope();

/// The yard's generator on its pallet, and the turbo cooler where it lies on top.
Model generator();
Model coolerOnGenerator();

} // namespace painter::pile
