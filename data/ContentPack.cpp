/*
 * Answers lookups over the pack's records. Looks sit in one array indexed by profile and gender,
 * while chapters and items are found by a scan on their names and handed out as pointers into the
 * pack's own deques. Those pointers stay valid while records are added at the end, but not once a
 * record is erased.
 */
#include "data/ContentPack.h"

#include <stdexcept>

namespace data {

using Vantorel::Content::Chapter;
using Vantorel::Content::CharacterItem;
using Vantorel::Helpers::ProfileType;

namespace {

// Each profile has two slots, male first: a profile of value 1 gives 2 for male and 1 * 2 + 1 = 3
// for female. The check must come first, because indexing looks_ does not test its bounds.
std::size_t lookIndex(ProfileType profile, bool male) {
  if (!Vantorel::Helpers::isMember(profile))
    throw std::out_of_range("no look for profile type " + Vantorel::Helpers::toString(profile) +
                            "; the profiles are Nerd, Cool and Rich");
  return static_cast<std::size_t>(profile) * 2 + (male ? 0 : 1);
}

// The award keys of values, const or not.
template <class Values>
auto awardKeysOf(Values& v) {
  using Key = decltype(&v.DiligenceRewardTitle);
  // Key is a pointer to const when v is const, so this one list serves both overloads of
  // awardKeys.
  return std::array<std::pair<const char*, Key>, 6>{
      {{"DiligenceRewardTitle", &v.DiligenceRewardTitle},
       {"DiligenceRewardSubTitle", &v.DiligenceRewardSubTitle},
       {"KindnessRewardTitle", &v.KindnessRewardTitle},
       {"KindnessRewardSubTitle", &v.KindnessRewardSubTitle},
       {"SociabiltyRewardTitle", &v.SociabiltyRewardTitle},
       {"SociabiltyRewardSubTitle", &v.SociabiltyRewardSubTitle}}};
}

}  // namespace

std::array<std::pair<const char*, std::string*>, 6> CatalogValues::awardKeys() {
  return awardKeysOf(*this);
}

std::array<std::pair<const char*, const std::string*>, 6> CatalogValues::awardKeys() const {
  return awardKeysOf(*this);
}

std::string ContentPack::lookName(ProfileType profile, bool male) {
  return Vantorel::Helpers::toString(profile) + (male ? "Male" : "Female");
}

ProfileLook& ContentPack::look(ProfileType profile, bool male) {
  return looks_[lookIndex(profile, male)];
}

const ProfileLook& ContentPack::look(ProfileType profile, bool male) const {
  return looks_[lookIndex(profile, male)];
}

std::vector<const Chapter*> ContentPack::line(ProfileType profile, bool male) const {
  std::vector<const Chapter*> out;
  for (const Chapter* chapter : levels(male))
    if (chapter->ProfileType == profile) out.push_back(chapter);
  return out;
}

// Scans in the order read, so of two chapters with the same name the first is returned.
const Chapter* ContentPack::chapterNamed(std::string_view assetName) const {
  for (const Chapter& chapter : chapters)
    if (chapter.AssetName == assetName) return &chapter;
  return nullptr;
}

const CharacterItem* ContentPack::itemNamed(std::string_view itemUniqName) const {
  for (const CharacterItem& item : items)
    if (item.ItemUniqName == itemUniqName) return &item;
  return nullptr;
}

platform::GameObject* ContentPack::templateNamed(std::string_view name) const {
  auto it = templates.find(name);
  return it == templates.end() ? nullptr : it->second;
}

}  // namespace data
