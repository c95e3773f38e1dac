#pragma once
// Where a profile stands on its line of levels: the chapters of its profile type in its own
// gender's list, in play order. The chapter end moves LevelIndex on past the last level, so
// an index at or past the line's end means the whole line has been played; whoever reads
// LevelIndex then starts the line over, all in the same way, so a game closed at that moment
// resumes at the first level.
#include <cstddef>
#include <memory>

#include "data/UserProfile.h"

namespace Vantorel::Managers {
class GameDataController;
class Settings;
}  // namespace Vantorel::Managers

namespace data {

// The number of levels in the profile's line.
std::size_t levelCount(const Vantorel::Managers::Settings& settings,
                       const Vantorel::Models::UserProfile& profile);

// Whether the profile's LevelIndex is at or past the end of its line.
bool hasPlayedWholeLine(const Vantorel::Managers::Settings& settings,
                        const Vantorel::Models::UserProfile& profile);

// The line from its start: the first level, no step taken, unlocked, fresh scores. Items and
// awards stay.
void startLineOver(Vantorel::Models::UserProfile& profile);

// Starts the line over and saves the profile when it has played the whole line; returns
// whether it did.
bool startLineOverWhenPlayed(Vantorel::Managers::GameDataController& store,
                             const Vantorel::Managers::Settings& settings,
                             const std::shared_ptr<Vantorel::Models::UserProfile>& profile);

}  // namespace data
