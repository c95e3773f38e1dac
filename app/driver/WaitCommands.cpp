// wait-until CONDITION [MAX-FRAMES]: frames run one at a time until a condition holds.
#include <functional>

#include "app/driver/CommandLine.h"
#include "app/driver/Commands.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/GameClock.h"
#include "app/driver/PathMatch.h"
#include "app/driver/RunVerdict.h"
#include "platform/Engine.h"
#include "platform/Text.h"

namespace app {

namespace {

using platform::Engine;
using platform::GameObject;

// Ten seconds of game time unless the command says otherwise.
constexpr long long kDefaultMaxFrames = 10 * kFramesPerSecond;

// Also the opening of parseCondition's error for an unknown kind, so it has no final full stop.
const char* const kUsage =
    "wait-until needs scene NAME, shown PATH, gone PATH or text TEXT, then at most MAX-FRAMES "
    "(e.g. wait-until text \"Tap to play\" 600)";

// What waitUntil needs to know of a condition. The functions take the engine on each call and keep
// no state, so they can be asked again after every frame.
struct Condition {
  std::string words;                   // as the error names it
  // Must be set, as waitUntil calls it without a test.
  std::function<bool(Engine&)> holds;  // checked before the first frame and after each
  // May be empty, and is asked only once the wait has failed.
  std::function<std::string(Engine&)> standsInTheWay;  // more for the error, if any
};

// The objects whose text is shown, as "text" (path), the first few only.
std::string shownTexts(Engine& engine) {
  constexpr std::size_t kListed = 6;
  std::string list;
  std::size_t count = 0;
  engine.visitObjects(false, [&](GameObject& o) {
    const auto* text = o.getComponent<platform::Text>();
    if (!text || !text->enabled() || !isShown(o)) return true;
    // The count goes up for every shown text, listed or not, so that the remainder can be given: 8
    // texts list six and end with "and 2 more".
    if (count++ < kListed)
      list += (list.empty() ? "" : ", ") + std::string("\"") + excerpt(text->text, 40) + "\" (" +
              excerpt(o.path(), 60) + ")";
    return true;
  });
  if (count == 0) return "no text";
  if (count > kListed) list += " and " + std::to_string(count - kListed) + " more";
  return "the texts " + list;
}

// Matches the whole text exactly, including case; a part of it is not enough.
bool showsText(Engine& engine, const std::string& wanted) {
  bool found = false;
  engine.visitObjects(false, [&](GameObject& o) {
    const auto* text = o.getComponent<platform::Text>();
    // found is overwritten for each object, so the visit has to end at the first hit or a later
    // object would reset it to false.
    found = text && text->enabled() && text->text == wanted && isShown(o);
    return !found;
  });
  return found;
}

// Names three paths at most: five objects give three paths and "and 2 more".
std::string pathList(const std::vector<GameObject*>& objects) {
  std::string list;
  for (std::size_t i = 0; i < objects.size() && i < 3; ++i)
    list += (i ? ", " : "") + objects[i]->path();
  if (objects.size() > 3) list += " and " + std::to_string(objects.size() - 3) + " more";
  return list;
}

// Builds the condition without looking at the scene. The lambdas capture by value because names is
// local to this function and would be gone by the time waitUntil calls them.
Condition parseCondition(const std::string& kind, const std::string& operand) {
  const std::string words = kind + " \"" + operand + "\"";
  if (kind == "scene") return {words, [=](Engine& e) { return e.sceneName() == operand; }, {}};
  if (kind == "text") return {words, [=](Engine& e) { return showsText(e, operand); }, {}};
  if (kind == "shown" || kind == "gone") {
    // Split once, up front, so a malformed path fails before any frame has run.
    const std::vector<std::string> names = splitPath(operand);
    if (kind == "shown")
      return {words, [=](Engine& e) { return !findShownByPath(e, names).empty(); }, {}};
    // Holds as soon as nothing shown matches, so a path that never existed, perhaps a misspelt
    // one, is "gone" at once. Hiding the object is enough; it need not be destroyed.
    return {words, [=](Engine& e) { return findShownByPath(e, names).empty(); },
            [=](Engine& e) {
              return "; the path still matches " + pathList(findShownByPath(e, names));
            }};
  }
  throw CommandError(std::string(kUsage) + ", not \"" + kind + "\"");
}

Json waitUntil(DriverContext& context, const std::string& argument) {
  const std::vector<std::string> words = splitWords(argument);
  if (words.size() < 2 || words.size() > 3) throw CommandError(kUsage);
  // The condition and the limit are both parsed before the loop, so a bad command leaves the
  // game's time where it was.
  const Condition condition = parseCondition(words[0], words[1]);
  const long long maxFrames =
      words.size() == 3 ? parseWholeNumber(words[2], "wait-until MAX-FRAMES", kMaxFramesPerCommand)
                        : kDefaultMaxFrames;
  Engine& engine = context.engine;
  long long frames = 0;
  // Tested before the limit, so a condition that already holds answers with 0 frames, and one that
  // comes true on the last allowed frame still succeeds. With a limit of 2 it is tested after 0, 1
  // and 2 frames.
  while (!condition.holds(engine)) {
    // The frames already run are not undone, so the message describes the scene as the wait left
    // it and as the next command will find it.
    if (frames == maxFrames)
      throw CommandError("wait-until " + condition.words + " did not hold within " +
                         std::to_string(maxFrames) + " frames (now frame " +
                         std::to_string(engine.frameCount()) + ", time " +
                         toLine(rounded(engine.time())) + "): the scene is \"" +
                         engine.sceneName() + "\" and shows " + shownTexts(engine) +
                         (condition.standsInTheWay ? condition.standsInTheWay(engine) : ""));
    // One frame at a time, so the wait stops on the first frame where the condition holds, and a
    // state lasting a single frame is not missed.
    runFrames(engine, 1);
    ++frames;
  }
  return Json{{"frames", frames}, {"time", rounded(engine.time())}};
}

}  // namespace

void registerWaitCommands(CommandRegistry& commands) { commands.add("wait-until", waitUntil); }

}  // namespace app
