/*
 * Fills the two registries that runDriver creates before it reads input: the commands answerLine
 * looks up by name, and the contributors to the state snapshot. A register function not called
 * here leaves its commands unknown.
 */
#include "app/driver/DriverCommands.h"

#include "app/driver/StateSnapshot.h"

namespace app {

void registerDriverCommands(CommandRegistry& commands) {
  registerTimeCommands(commands);
  registerWaitCommands(commands);
  registerInputCommands(commands);
  registerKitCommands(commands);
  registerReportCommands(commands);
  registerContentCommands(commands);
  registerDebugCommands(commands);
  registerScreenshotCommands(commands);
  registerFeedbackCommands(commands);
}

void registerSnapshotContributors(SnapshotRegistry& snapshot) {
  snapshot.add(addSceneState);
  snapshot.add(addStoreState);
  snapshot.add(addRunState);
  snapshot.add(addSettingsState);
}

}  // namespace app
