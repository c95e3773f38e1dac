#pragma once
// A pack made a number of times the size of another, for loads of a big pack: the first copy is
// the pack as it is, and every further copy k adds each chapter, item, template and text once
// more under a name of its own ("nerd-1-x2", "Nerd 1 - title-x2"), naming the other copies of
// its own copy k. The catalog lists the chapters and character models of every copy, and an
// outdoor scene for each level index; the pictures and sounds are the original ones, linked.
// Copies of what only the game itself names (its screen keys, the templates its scenes copy,
// the catalog's award keys) are named by nothing, so such a pack has warnings, but no error
// when the original has none.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ContentCheck.h"

namespace scaled_pack {

namespace detail {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

inline json readJson(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return json::parse(in);
}

// With one space of indent, every value on a line of its own: a copy is 0.59 MB of JSON, a
// little more than the shipped files' 0.45 MB.
inline void writeJson(const fs::path& path, const json& value) {
  std::ofstream out(path, std::ios::binary);
  out << value.dump(1) << '\n';
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Adds a member whose key the object does not have yet, without looking for it (operator[]
// would, and the string table of a big pack has many keys).
inline void append(json& object, std::string key, json value) {
  std::vector<std::pair<const std::string, json>>& members = object.get_ref<json::object_t&>();
  members.emplace_back(std::move(key), std::move(value));
}

inline std::vector<fs::path> jsonFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Renames, for one copy, every string that is a name of the pack.
class Renamer {
 public:
  Renamer(const std::set<std::string>& names, std::string suffix)
      : names_(names), suffix_(std::move(suffix)) {}

  std::string name(const std::string& original) const {
    return names_.count(original) ? original + suffix_ : original;
  }

  // value with its names renamed: strings anywhere, and with keysAreNames the keys of the
  // object itself (a template file's or the string table's).
  json values(const json& value, bool keysAreNames = false) const {
    if (value.is_string()) return name(value.get<std::string>());
    if (value.is_array()) {
      json out = json::array();
      for (const auto& element : value) out.push_back(values(element));
      return out;
    }
    if (!value.is_object()) return value;
    json out = json::object();
    out.get_ref<json::object_t&>().reserve(value.size());
    for (const auto& [key, member] : value.items())
      append(out, keysAreNames ? name(key) : key, values(member));
    return out;
  }

 private:
  const std::set<std::string>& names_;
  std::string suffix_;
};

}  // namespace detail

// Writes into the empty folder to the pack of from, times times over (1: as it is).
inline void writeScaledPack(const std::string& from, const std::string& to, int times) {
  using namespace detail;
  const fs::path in(from), out(to);
  for (const char* folder : {"chapters", "templates", "localization"})
    fs::create_directories(out / folder);
  for (const char* folder : {"pictures", "sounds"})
    if (fs::exists(in / folder))
      fs::create_directory_symlink(fs::absolute(in / folder), out / folder);

  std::vector<std::pair<std::string, json>> chapters, templateFiles;
  for (const auto& path : jsonFilesIn(in / "chapters"))
    chapters.emplace_back(path.stem().string(), readJson(path));
  for (const auto& path : jsonFilesIn(in / "templates"))
    templateFiles.emplace_back(path.stem().string(), readJson(path));
  const json texts = readJson(in / data::kTextsFile);
  const json items = readJson(in / "items.json");
  json catalog = readJson(in / "catalog.json");

  std::set<std::string> names;
  for (const auto& [name, chapter] : chapters) names.insert(name);
  for (const auto& [file, templates] : templateFiles)
    for (const auto& [name, node] : templates.items()) names.insert(name);
  for (const auto& [key, text] : texts.items()) names.insert(key);
  for (const auto& item : items) names.insert(item.value("ItemUniqName", ""));

  json allTexts = json::object(), allItems = json::array();
  json maleLevels = json::array(), femaleLevels = json::array(), scenes = json::array();
  json characters = json::object();
  for (int copy = 1; copy <= times; ++copy) {
    const std::string suffix = copy == 1 ? "" : "-x" + std::to_string(copy);
    const Renamer renamer(names, suffix);
    for (const auto& [name, chapter] : chapters)
      writeJson(out / "chapters" / (name + suffix + ".json"), renamer.values(chapter));
    for (const auto& [file, templates] : templateFiles)
      writeJson(out / "templates" / (file + suffix + ".json"), renamer.values(templates, true));
    const json copiedTexts = renamer.values(texts, true);
    for (const auto& [key, text] : copiedTexts.items()) append(allTexts, key, text);
    for (const auto& item : renamer.values(items)) allItems.push_back(item);
    for (const auto& name : renamer.values(catalog["SchoolLevelsForMale"]))
      maleLevels.push_back(name);
    for (const auto& name : renamer.values(catalog["SchoolLevelsForFemale"]))
      femaleLevels.push_back(name);
    for (const auto& scene : catalog["OutdoorScenes"]) scenes.push_back(scene);
    for (const auto& [look, models] : catalog["Characters"].items())
      for (const auto& model : renamer.values(models)) characters[look].push_back(model);
  }
  catalog["SchoolLevelsForMale"] = maleLevels;
  catalog["SchoolLevelsForFemale"] = femaleLevels;
  catalog["OutdoorScenes"] = scenes;
  catalog["Characters"] = characters;
  writeJson(out / data::kTextsFile, allTexts);
  writeJson(out / "items.json", allItems);
  writeJson(out / "catalog.json", catalog);
}

}  // namespace scaled_pack
