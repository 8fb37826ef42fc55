// Keeps the game library non-empty while modules are added.
namespace restaurant_game { int anchor = 0; }
