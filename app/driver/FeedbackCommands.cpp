// The player's settings in `state`, and the `sounds` command.
#include <cmath>

#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "platform/EffectsFeedbackKit.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RecordingSoundKit.h"

namespace app {

namespace {

// Either cast can fail: a different feedback kit leaves sounds null as well, so both mismatches
// end in the one error below.
platform::RecordingSoundKit& recordedSounds(platform::Engine& engine) {
  auto* feedbacks = dynamic_cast<platform::EffectsFeedbackKit*>(&engine.feedbacks());
  auto* sounds =
      feedbacks ? dynamic_cast<platform::RecordingSoundKit*>(&feedbacks->sounds()) : nullptr;
  if (!sounds)
    throw CommandError(
        "the engine plays no recorded sounds, so the driver cannot list them; the run must keep "
        "the game's feedback kit with its RecordingSoundKit");
  return *sounds;
}

// Widens to double before scaling, so float noise is rounded away: 0.8f widens to about
// 0.800000012, scales to 800000.012, rounds to 800000 and gives 0.8. A float argument picks this
// overload over the double one in Json.h.
double rounded(float value) { return std::round(static_cast<double>(value) * 1e6) / 1e6; }

}  // namespace

void addSettingsState(platform::Engine& engine, Json& state) {
  state["masterVolume"] = rounded(engine.masterVolume());
  state["walkLatch"] = engine.input().walkLatch();
}

void registerFeedbackCommands(CommandRegistry& commands) {
  commands.add("sounds", [](DriverContext& context, const std::string& argument) {
    // Checked before the recorder is touched, so a refused command takes no plays from it.
    expectNoArgument(argument, "sounds");
    Json sounds = Json::array();
    for (const auto& play : recordedSounds(context.engine).takePlays())
      sounds.push_back(Json{{"sound", play.sound}, {"volume", rounded(play.volume)}});
    return Json{{"sounds", std::move(sounds)}};
  });
}

}  // namespace app
