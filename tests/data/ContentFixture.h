/*
 * Builds a content pack in memory, writes it to disk and collects what the content reader says
 * about it. Builder functions supply the default members of a struct, so a test takes a fresh
 * struct, edits its JSON or lays raw text over a file, and passes it on to be written to a
 * temporary folder and inspected with a new engine. The parts refer to one another by name: the
 * catalog names chapters, pictures and templates, the chapters name templates and items, and
 * titles are keys of the string table. A name changed in one place therefore has to change in the
 * others too, or it brings findings of its own.
 */
#pragma once
// A small, playable content pack as JSON, with no finding at all, that a test changes and then
// writes to a temporary folder: one chapter per profile (the same in both level lists), two
// blocks each, a question, an item and a where-is round, and the templates the game scene
// copies.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "TempDirectory.h"
#include "data/ContentCheck.h"
#include "data/ContentLoader.h"
#include "platform/Engine.h"

namespace content_fixture {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// The profile is spliced into the text before parsing, so "Nerd" gives the title "Nerd 1 - title",
// which has to be a key in minimalTexts(). The stop points' steps add up to 4 + 2 + 3 + 5 = 14, a
// total the loading test checks.
inline json minimalChapter(const std::string& profile) {
  return json::parse(R"({
    "LevelTitle": ")" +
                     profile + R"( 1 - title",
    "ProfileType": ")" +
                     profile + R"(",
    "Blocks": ["block-a", "block-b"],
    "StopPoints": [
      { "Step": 4, "StopType": "Question", "QuestionTitle": "q - title", "Object": "prop",
        "Options": [ { "Title": "a1", "FakeAnswerCount": 3, "Move": 2, "MoveType": "Run",
                       "Scores": [ { "PersonalityType": "Diligence", "Score": 5 } ] },
                     { "Title": "a2", "FakeAnswerCount": 1, "Move": -1 } ] },
      { "Step": 2, "StopType": "GainCharacterItem", "Object": "prop", "CharacterItem": "cap" },
      { "Step": 3, "StopType": "WhereIsQuestion", "QuestionTitle": "q - title", "Object": "prop",
        "SkipByQuestions": [ { "QuestionTitle": "q - title",
          "Options": [ { "Title": "a1", "Move": 1 }, { "Title": "a2" }, { "Title": "a3" } ] } ] },
      { "Step": 5, "StopType": "ChapterCompleted", "Object": "prop" }
    ]
  })");
}

// The two level lists hold the same chapters in a different order, so a test can tell them apart
// by position and still check that they share records.
inline json minimalCatalog() {
  json catalog = json::parse(R"({
    "DiligenceRewardPoint": 45, "KindnessRewardPoint": 40, "SociabiltyRewardPoint": 35,
    "SchoolLevelsForMale": ["nerd-1", "cool-1", "rich-1"],
    "SchoolLevelsForFemale": ["rich-1", "nerd-1", "cool-1"],
    "OutdoorScenes": ["Scenes/Outdoor-1"]
  })");
  for (const char* look :
       {"NerdMale", "NerdFemale", "CoolMale", "CoolFemale", "RichMale", "RichFemale"}) {
    // The look name ends the picture id, so these ids have to match the pictures set of PackFiles.
    catalog["Sprites"][look] = std::string("avatar-") + look;
    catalog["Characters"][look] = json::array({"student"});
  }
  // Each player text carries its role and its set, for example "RunStepFeedBack Android", so a
  // mix-up of the two sets shows in a comparison.
  for (const char* set : {"Android", "IOS"})
    for (const char* role : data::kFeedbackRoles)
      catalog["Feedbacks"][set][role] = {{"player", std::string(role) + " " + set},
                                         {"items", json::array({"Haptics", "Scale"})}};
  return catalog;
}

// A text that nothing shows draws a warning, so a key added here without a user would end the
// pack's freedom from findings. The two spaces in "You are  top" are part of that key.
inline json minimalTexts() {
  json texts = json::object();
  for (const char* key : data::kScreenKeys) texts[key] = "[number] steps";
  for (const char* key : {"Nerd 1 - title", "Cool 1 - title", "Rich 1 - title", "q - title", "a1",
                          "a2", "a3", "Cap - name", "You are  top of the class!", "CROWN UNLOCKED!",
                          "WINGS UNLOCKED!", "GANG UNLOCKED!"})
    texts[key] = key;
  return texts;
}

// The smallest PNG: one pixel.
inline const std::string kTinyPng(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\x1f\x15\xc4\x89\x00\x00\x00\x0dIDAT\x78\x9c\x63\xf8\xdf\xc0\xf0\x1f\x00\x06\x80\x02"
    "\x7f\x10\x4c\x1b\xe1\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    70);

// The pack's files as JSON (or raw text, which wins), written by write().
struct PackFiles {
  // The default initialisers run anew for each PackFiles, so a test may change its pack without
  // touching another's.
  json catalog = minimalCatalog();
  json items = json::parse(R"([{ "AssetName": "Cap", "ItemName": "Cap - name",
      "ItemUniqName": "cap", "Container": "CharacterContainer",
      "ObjectForMale": "item-cap", "ObjectForFemale": "item-cap" }])");
  json texts = minimalTexts();
  // Each key is the file name without .json, and also the name the catalog's level lists use.
  std::map<std::string, json> chapters{{"nerd-1", minimalChapter("Nerd")},
                                       {"cool-1", minimalChapter("Cool")},
                                       {"rich-1", minimalChapter("Rich")}};
  std::map<std::string, json> templates{{"world", json::parse(R"({
      "block-a": { "mesh": { "primitive": "Box" } },
      "block-b": { "mesh": { "primitive": "Plane" } },
      "prop": { "components": [ { "type": "BoxCollider", "isTrigger": true } ] },
      "student": { "children": { "Model": { "mesh": { "primitive": "Capsule" } } } },
      "item-cap": { "mesh": { "primitive": "Sphere" } } })")},
                                        {"awards", json::parse(R"({
      "award-crown": {}, "award-wings": {}, "award-gang-male": {}, "award-gang-female": {},
      "preview-bully": {} })")},
                                        {"scenes", json::parse(R"({
      "outdoor-school": {}, "escape-track": {}, "escape-runner": {}, "room-certificates": {},
      "room-detention": {} })")}};
  // An entry may replace a file of the pack or add a new one; it is the way to write text a json
  // value cannot hold, such as broken syntax or a repeated key.
  std::map<std::string, std::string> raw;  // path inside the pack -> text
  // Picture ids written as pictures/<id>.png: the avatars the catalog names.
  std::set<std::string> pictures{"avatar-NerdMale",   "avatar-NerdFemale", "avatar-CoolMale",
                                 "avatar-CoolFemale", "avatar-RichMale",   "avatar-RichFemale"};

  void write(const fs::path& dir) const {
    auto put = [&](const std::string& name, const json& value) {
      // Skips a file that raw provides, so its JSON value is not even serialised.
      if (!raw.count(name)) text(dir, name, value.dump(2));
    };
    put("catalog.json", catalog);
    put("items.json", items);
    put("localization/en.json", texts);
    for (const auto& [name, value] : chapters) put("chapters/" + name + ".json", value);
    for (const auto& [name, value] : templates) put("templates/" + name + ".json", value);
    for (const auto& id : pictures) text(dir, "pictures/" + id + ".png", kTinyPng);
    for (const auto& [name, value] : raw) text(dir, name, value);
  }

  // Creates missing parent folders first, since opening a stream does not. Binary mode keeps the
  // picture's bytes and the line breaks as given.
  static void text(const fs::path& dir, const std::string& name, const std::string& value) {
    fs::create_directories((dir / name).parent_path());
    std::ofstream(dir / name, std::ios::binary) << value;
  }
};

using TempDir = testing_support::TempDirectory;

// Every finding about the pack in dir ("FILE:/pointer: error|warning: message"), none when it
// is clean.
inline std::vector<std::string> findingsIn(const fs::path& dir,
                                           const data::ContentRules& rules = {}) {
  platform::Engine engine;
  std::vector<std::string> texts;
  for (const auto& fault : data::inspectContent(engine, dir, rules).faults)
    texts.push_back(fault.text());
  return texts;
}

inline std::vector<std::string> findings(const PackFiles& files,
                                         const data::ContentRules& rules = {}) {
  TempDir dir;
  // The folder has to outlive the inspection; the result is plain strings, so it stays valid after
  // the folder object and the engine are gone.
  files.write(dir.path());
  return findingsIn(dir.path(), rules);
}

}  // namespace content_fixture
