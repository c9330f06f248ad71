#pragma once

#include "story/rules/steps.h"
#include "story/yard.h"

// One source for each area of the yard, with both the pictures' conditions and the tap rules of its views.
namespace story::areas {

using enum Flag;
using enum Item;
using Horizontal::left;
using Horizontal::right;
using Vertical::down;
using Vertical::up;
using Area = Yard::Area;

void crusherClearing(Area area);
void sortingYard(Area area);
void paintYard(Area area);
void hutchYard(Area area);
void scrapPile(Area area);
void auctionCorner(Area area);
void fallenTower(Area area);
void ferry(Area area);
void trainEntrance(Area area);
void train(Area area);
void visitorsGate(Area area);
void courtyard(Area area);
void bus(Area area);
void trailerDeck(Area area);
void trailer(Area area);
void parkingLot(Area area);
void startLine(Area area);
void carInterior(Area area);
void finish(Area area);

} // namespace story::areas
