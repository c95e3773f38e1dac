#pragma once
// A loaded content pack (docs/content.md): everything the settings catalog and the levels
// read. The pack owns the records; chapters and items keep their addresses for the pack's
// life (the level lists and stop points point at them). Templates are owned by the engine
// that built them, so a pack must not outlive its engine.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Chapter.h"
#include "data/CharacterItem.h"
#include "data/ContentTemplates.h"
#include "data/Enums.h"
#include "data/Settings.h"  // HALLPASS_FEEDBACK_ROLES
#include "platform/Picture.h"

namespace data {

// The sixteen feedback roles, in the catalog's field order.
#define HALLPASS_FEEDBACK_ROLE_NAME(role) #role,
inline constexpr const char* kFeedbackRoles[] = {
    HALLPASS_FEEDBACK_ROLES(HALLPASS_FEEDBACK_ROLE_NAME)};
#undef HALLPASS_FEEDBACK_ROLE_NAME

// A feedback player to build: its name and the labels of its items.
struct FeedbackSpec {
  std::string player;
  std::vector<std::string> items;
};
// Role name -> player, one for each of kFeedbackRoles.
using FeedbackSet = std::map<std::string, FeedbackSpec, std::less<>>;

// The catalog's plain values, with its defaults.
struct CatalogValues {
  std::int32_t KeyForCool = 2;
  std::int32_t KeyForRich = 3;
  std::int32_t DiligenceRewardPoint = 0;
  std::int32_t KindnessRewardPoint = 0;
  std::int32_t SociabiltyRewardPoint = 0;
  std::string DiligenceRewardTitle = "You are  top of the class!";
  std::string DiligenceRewardSubTitle = "CROWN UNLOCKED!";
  std::string KindnessRewardTitle = "You are  top of the class!";
  std::string KindnessRewardSubTitle = "WINGS UNLOCKED!";
  std::string SociabiltyRewardTitle = "You are  top of the class!";
  std::string SociabiltyRewardSubTitle = "GANG UNLOCKED!";
  std::vector<std::string> OutdoorScenes;  // one per level index

  // The six award title and subtitle keys with their field names, Diligence first.
  std::array<std::pair<const char*, std::string*>, 6> awardKeys();
  std::array<std::pair<const char*, const std::string*>, 6> awardKeys() const;
};

// What a profile and gender has: its avatar and its character model per level index.
struct ProfileLook {
  platform::Picture avatar;
  std::vector<platform::GameObject*> characters;  // templates
};

class ContentPack {
 public:
  ContentPack() = default;
  ContentPack(const ContentPack&) = delete;
  ContentPack& operator=(const ContentPack&) = delete;

  // The records, in the order read (chapters by file name, items in file order).
  std::deque<Vantorel::Content::Chapter> chapters;
  std::deque<Vantorel::Content::CharacterItem> items;
  // All levels of each gender, of all profiles, in play order.
  std::vector<const Vantorel::Content::Chapter*> SchoolLevelsForMale;
  std::vector<const Vantorel::Content::Chapter*> SchoolLevelsForFemale;
  CatalogValues catalog;
  FeedbackSet androidFeedbacks;
  FeedbackSet iosFeedbacks;
  TemplateMap templates;  // template name -> template root
  // Localization key -> English text (a counted text's other form: the engine's string table
  // reads both forms from the file).
  std::map<std::string, std::string, std::less<>> texts;
  std::string dir;  // the folder read; its pictures/ are read when drawn

  // "NerdMale", "CoolFemale", ...: the catalog's name of a profile and gender.
  static std::string lookName(Vantorel::Helpers::ProfileType profile, bool male);
  ProfileLook& look(Vantorel::Helpers::ProfileType profile, bool male);
  const ProfileLook& look(Vantorel::Helpers::ProfileType profile, bool male) const;
  const std::array<ProfileLook, 6>& looks() const { return looks_; }

  const std::vector<const Vantorel::Content::Chapter*>& levels(bool male) const {
    return male ? SchoolLevelsForMale : SchoolLevelsForFemale;
  }
  // A profile's line: the gender's levels of that profile, in play order; LevelIndex counts
  // within it.
  std::vector<const Vantorel::Content::Chapter*> line(Vantorel::Helpers::ProfileType profile,
                                                      bool male) const;

  // Lookups by name; nullptr when there is none.
  const Vantorel::Content::Chapter* chapterNamed(std::string_view assetName) const;
  const Vantorel::Content::CharacterItem* itemNamed(std::string_view itemUniqName) const;
  platform::GameObject* templateNamed(std::string_view name) const;

 private:
  std::array<ProfileLook, 6> looks_;  // by profile, male first
};

}  // namespace data
