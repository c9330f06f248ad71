/*
 * Records the playthroughs at the single path given; otherwise returns 2.
 */
#include "games/games.h"

int main(int count, char** words) {
    if (count != 2) {
        return 2;
    }
    painter::recordGames(words[1]);
}
