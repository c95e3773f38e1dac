/*
 * Keeps the settings catalog as a single instance and answers lookups by profile type, gender and
 * level index. On creation an object either claims Instance or retires itself; the engine setup
 * and InitializeFeedbacks follow, so the generic feedback players are filled only once onCreate
 * has run. The lookups read the catalog's fields and change nothing. The feedback code is expanded
 * from one list of roles, so a role added there is copied, initialized and remapped with the rest.
 */
#include "data/Settings.h"

#include <stdexcept>

#include "platform/AdsKit.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/ReferenceMap.h"

namespace Vantorel::Managers {

using Helpers::ProfileType;

platform::Weak<Settings> Settings::Instance;

void Settings::onCreate() {
  if (!Instance) {
    Instance = this;
  } else {
    // Until the end of the frame a lookup by tag could still find this copy.
    gameObject().setTag("");
    gameObject().setActive(false);
    engine().destroy(gameObject());
  }
  engine().setTargetFrameRate(60);
  engine().keepAcrossLoads(gameObject());
  engine().ads().initialize();
  InitializeFeedbacks();
}

platform::GameObject* Settings::GetCharacter(ProfileType profileType, bool male,
                                             int levelIndex) const {
  const Templates* list = nullptr;
  const char* name = "";
  // The list and its name are chosen together so that the error below can say which list is too
  // short.
  switch (profileType) {
    case ProfileType::Nerd:
      list = male ? &NerdMaleCharacters : &NerdFemaleCharacters;
      name = male ? "NerdMaleCharacters" : "NerdFemaleCharacters";
      break;
    case ProfileType::Cool:
      list = male ? &CoolMaleCharacters : &CoolFemaleCharacters;
      name = male ? "CoolMaleCharacters" : "CoolFemaleCharacters";
      break;
    case ProfileType::Rich:
      list = male ? &RichMaleCharacters : &RichFemaleCharacters;
      name = male ? "RichMaleCharacters" : "RichFemaleCharacters";
      break;
    default:
      return nullptr;
  }
  // Valid indexes run from 0 to size - 1: a list of 3 accepts 2 and throws for 3, and an empty
  // list throws for every index.
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= list->size())
    throw std::out_of_range(
        std::string("the catalog's ") + name + " has " + std::to_string(list->size()) +
        " character models and none for level index " + std::to_string(levelIndex) +
        "; give the content one per level (catalog.json, \"Characters\")");
  return (*list)[static_cast<std::size_t>(levelIndex)];
}

platform::Picture Settings::GetCharacterSprite(ProfileType profileType, bool male, int) const {
  switch (profileType) {
    case ProfileType::Nerd:
      return male ? NerdMaleSprite : NerdFemaleSprite;
    case ProfileType::Cool:
      return male ? CoolMaleSprite : CoolFemaleSprite;
    case ProfileType::Rich:
      return male ? RichMaleSprite : RichFemaleSprite;
    default:
      return NerdMaleSprite;
  }
}

void Settings::InitializeFeedbacks() {
// Copies the pointer only, so the generic and Android fields share one player, and a null Android
// field makes the generic one null too. All roles are copied before the first is initialized; a
// null role is logged as a warning and the rest still get initialized.
#define HALLPASS_COPY_FEEDBACK(role) role = Android##role;
  HALLPASS_FEEDBACK_ROLES(HALLPASS_COPY_FEEDBACK)
#undef HALLPASS_COPY_FEEDBACK
#define HALLPASS_INIT_FEEDBACK(role)                                              \
  if (role) {                                                                     \
    role->initialize();                                                           \
  } else {                                                                        \
    engine().log().warning("the catalog has no feedback player for Android" #role \
                           "; give one in catalog.json, \"Feedbacks\"");          \
  }
  HALLPASS_FEEDBACK_ROLES(HALLPASS_INIT_FEEDBACK)
#undef HALLPASS_INIT_FEEDBACK
}

Settings::Chapters Settings::levelsOf(ProfileType profileType, bool male) const {
  Chapters line;
  // Keeps the list's order: chapters of types Nerd, Cool, Nerd give the first and third for Nerd.
  // The result is empty when none match.
  for (const Content::Chapter* chapter : male ? SchoolLevelsForMale : SchoolLevelsForFemale)
    if (chapter->ProfileType == profileType) line.push_back(chapter);
  return line;
}

void Settings::remapReferences(platform::ReferenceMap& map) {
// The generic field is mapped as well because it holds its own copy of the Android pointer, which
// would not change along with the Android field.
#define HALLPASS_REMAP_FEEDBACK(role) \
  map(IOS##role);                     \
  map(Android##role);                 \
  map(role);
  HALLPASS_FEEDBACK_ROLES(HALLPASS_REMAP_FEEDBACK)
#undef HALLPASS_REMAP_FEEDBACK
}

}  // namespace Vantorel::Managers
