#pragma once
// Analytics record of the quest chain reaching its end (sent once by GameEndTracker). No fields.

namespace Modules::LevelTracking {

class EventGameEnd {};

}  // namespace Modules::LevelTracking
