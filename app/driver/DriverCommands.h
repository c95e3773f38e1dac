#pragma once
// Every driver command and every part of the `state` answer. Later parts of the game add a
// register function here and a line to the matching list in DriverCommands.cpp.
#include "app/driver/Json.h"

namespace platform {
class Engine;
}

namespace app {

class CommandRegistry;
class SnapshotRegistry;

// All commands, and all snapshot contributors, of the game's driver.
void registerDriverCommands(CommandRegistry& commands);
void registerSnapshotContributors(SnapshotRegistry& snapshot);

// wait SECONDS, frames N.
void registerTimeCommands(CommandRegistry& commands);
// wait-until CONDITION [MAX-FRAMES].
void registerWaitCommands(CommandRegistry& commands);
// hold, release, tap PATH, tap-text TEXT.
void registerInputCommands(CommandRegistry& commands);
// ads ready|next, review next, events.
void registerKitCommands(CommandRegistry& commands);
// state, log, expect-log TEXT, quit.
void registerReportCommands(CommandRegistry& commands);
// content.
void registerContentCommands(CommandRegistry& commands);
// debug LABEL, debug-lines.
void registerDebugCommands(CommandRegistry& commands);
// screenshot FILE.
void registerScreenshotCommands(CommandRegistry& commands);
// sounds.
void registerFeedbackCommands(CommandRegistry& commands);

// "firstPlay", "userData", "selectedProfile" where the scene holds a game data store.
void addStoreState(platform::Engine& engine, Json& state);
// "run" while a level runs (docs/driver.md).
void addRunState(platform::Engine& engine, Json& state);
// "masterVolume" and "walkLatch".
void addSettingsState(platform::Engine& engine, Json& state);

}  // namespace app
