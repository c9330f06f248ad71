"""One short function for each sound of the game."""
