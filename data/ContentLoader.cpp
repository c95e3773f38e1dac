#include "data/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/ContentCheck.h"
#include "data/ContentError.h"
#include "data/ContentReader.h"

namespace data {

namespace {

namespace fs = std::filesystem;
using Vantorel::Content::Chapter;
using Vantorel::Content::CharacterItem;
using Vantorel::Content::StopPoint;
using Vantorel::Models::Option;
using Vantorel::Models::PersonalityScore;
namespace Helpers = Vantorel::Helpers;

// The member names of an enumeration with count members, for messages.
template <class E>
std::string memberList(int count) {
  std::string list;
  for (int i = 0; i < count; ++i)
    list += (list.empty() ? "" : ", ") + Helpers::toString(static_cast<E>(i));
  return list;
}

template <class E>
std::optional<E> readEnum(ContentNode& node, const std::string& key, bool required,
                          std::optional<E> (*parse)(std::string_view), const std::string& kinds,
                          const std::string& members) {
  if (!node.has(key)) {
    if (required) node.fieldFault(key, "missing: expected one of the " + kinds + ": " + members);
    node.text(key);  // marks the field as known
    return std::nullopt;
  }
  const std::string name = node.text(key);
  if (!node.json().at(key).is_string()) return std::nullopt;
  if (auto value = parse(name)) return value;
  node.fieldFault(key, "unknown " + kinds.substr(0, kinds.size() - 1) + " \"" + name + "\"; the " +
                           kinds + " are: " + members);
  return std::nullopt;
}

std::optional<CharacterItem::ContainerName> parseContainer(std::string_view name) {
  constexpr std::pair<const char*, CharacterItem::ContainerName> kContainers[] = {
      {"BackPackContainer", CharacterItem::ContainerName::BackPackContainer},
      {"GuitarContainer", CharacterItem::ContainerName::GuitarContainer},
      {"CharacterContainer", CharacterItem::ContainerName::CharacterContainer},
      {"HeadPhoneContainer", CharacterItem::ContainerName::HeadPhoneContainer}};
  for (const auto& [text, value] : kContainers)
    if (name == text) return value;
  return std::nullopt;
}

// Reads one pack folder into a pack, collecting faults.
class PackReader {
 public:
  PackReader(platform::Engine& engine, std::string dir, const TemplateComponents& components)
      : engine_(engine), dir_(std::move(dir)), components_(components) {}

  std::unique_ptr<ContentPack> read() {
    pack_ = std::make_unique<ContentPack>();
    pack_->dir = dir_;
    if (!fs::is_directory(dir_)) {
      faults_.add(dir_, "", "not a folder; a content pack is a folder holding catalog.json");
      return finish();
    }
    for (const auto& name : filesIn("templates"))
      withFile(name, [&](ContentNode& root) {
        buildTemplateFile(engine_, root, components_, pack_->templates);
      });
    withFile(
        "localization/en.json", [&](ContentNode& root) { readTexts(root); }, true);
    withFile(
        "items.json", [&](ContentNode& root) { readItems(root); }, true);
    for (const auto& name : filesIn("chapters"))
      withFile(name, [&](ContentNode& root) { readChapter(root, name); });
    withFile(
        "catalog.json", [&](ContentNode& root) { readCatalog(root); }, true);
    return finish();
  }

 private:
  std::unique_ptr<ContentPack> finish() {
    if (!faults_.empty()) throw ContentError(faults_.messages());
    return std::move(pack_);
  }

  // The .json files of a sub-folder, as "folder/name.json", sorted.
  std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(dir_) / folder, error))
      if (entry.is_regular_file() && entry.path().extension() == ".json")
        names.push_back(folder + "/" + entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Parses a file of the pack and hands its root to read; a file that cannot be read or
  // parsed is a fault.
  template <class Read>
  void withFile(const std::string& name, Read&& read, bool required = false) {
    std::ifstream in(fs::path(dir_) / name, std::ios::binary);
    if (!in) {
      if (required) faults_.add(name, "", "missing; every pack has this file");
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    ContentJson root;
    try {
      root = ContentJson::parse(text.str());
    } catch (const ContentJson::parse_error& e) {
      std::string what = e.what();
      if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != what.npos)
        what = what.substr(end + 2);
      faults_.add(name, "", "not valid JSON: " + what);
      return;
    }
    ContentNode node(root, name, "", faults_);
    read(node);
  }

  platform::GameObject* templateRef(ContentNode& node, const std::string& key,
                                    const std::string& name) {
    if (platform::GameObject* found = pack_->templateNamed(name)) return found;
    node.fieldFault(key, "no template is called \"" + name + "\" in templates/*.json");
    return nullptr;
  }

  platform::GameObject* templateField(ContentNode& node, const std::string& key, bool required) {
    if (!required && !node.has(key)) return node.text(key), nullptr;
    const auto name = node.requiredText(key);
    return name ? templateRef(node, key, *name) : nullptr;
  }

  // An array field of template names.
  std::vector<platform::GameObject*> templateList(ContentNode& node, const std::string& key) {
    std::vector<platform::GameObject*> out;
    for (auto& element : node.elements(key)) {
      if (!element.json().is_string() || element.json().get<std::string>().empty()) {
        element.fault("expected a template name, found " + describeJson(element.json()));
        continue;
      }
      const std::string name = element.json().get<std::string>();
      if (platform::GameObject* found = pack_->templateNamed(name))
        out.push_back(found);
      else
        element.fault("no template is called \"" + name + "\" in templates/*.json");
    }
    return out;
  }

  void readTexts(ContentNode& root) {
    if (!root.expectObject("the string table (key -> text)")) return;
    for (auto& [key, text] : root.members()) {
      if (text.json().is_string()) {
        pack_->texts[key] = text.json().get<std::string>();
      } else if (text.json().is_object()) {  // a counted text: its plural forms
        const auto one = text.requiredText("one");
        const auto other = text.requiredText("other");
        text.rejectUnknownFields("a counted text (its plural forms)");
        if (one && other) pack_->texts[key] = *other;
      } else {
        text.fault(
            "expected the text of the key (a string, or an object of its plural forms "
            "\"one\" and \"other\"), found " +
            describeJson(text.json()));
      }
    }
  }

  void readItems(ContentNode& root) {
    if (!root.json().is_array()) {
      root.fault("expected an array of items, found " + describeJson(root.json()));
      return;
    }
    for (auto& node : root.elements()) {
      if (!node.expectObject("an item")) continue;
      CharacterItem item;
      item.AssetName = node.requiredText("AssetName").value_or("");
      item.ItemName = node.requiredText("ItemName").value_or("");
      item.ItemUniqName = node.requiredText("ItemUniqName").value_or("");
      if (!item.ItemUniqName.empty() && pack_->itemNamed(item.ItemUniqName))
        node.fieldFault("ItemUniqName", "another item is also called \"" + item.ItemUniqName +
                                            "\"; item names are unique");
      if (auto container = readEnum<CharacterItem::ContainerName>(
              node, "Container", true, parseContainer, "containers",
              "BackPackContainer, GuitarContainer, CharacterContainer, HeadPhoneContainer"))
        item.Container = *container;
      item.ObjectForMale = templateField(node, "ObjectForMale", true);
      item.ObjectForFemale = templateField(node, "ObjectForFemale", true);
      node.rejectUnknownFields("an item");
      pack_->items.push_back(std::move(item));
    }
  }

  Option readOption(ContentNode& node) {
    Option option;
    if (!node.expectObject("an option")) return option;
    option.Title = node.text("Title");
    option.Emoji.id = node.text("Emoji");
    option.FakeAnswerCount = node.integer("FakeAnswerCount", 0);
    if (option.FakeAnswerCount < 0)
      node.fieldFault("FakeAnswerCount", "expected a count of 0 or more, found " +
                                             std::to_string(option.FakeAnswerCount));
    option.Move = node.integer("Move", 0);
    if (auto moveType = readEnum<Helpers::MoveType>(node, "MoveType", false, Helpers::parseMoveType,
                                                    "move types", memberList<Helpers::MoveType>(2)))
      option.MoveType = *moveType;
    option.RewardActive = node.boolean("RewardActive", false);
    for (auto& entry : node.elements("Scores")) {
      if (!entry.expectObject("a score change")) continue;
      PersonalityScore score;
      if (auto type = readEnum<Helpers::PersonalityType>(
              entry, "PersonalityType", true, Helpers::parsePersonalityType, "personality types",
              memberList<Helpers::PersonalityType>(4)))
        score.PersonalityType = *type;
      score.Score = entry.requiredInteger("Score").value_or(0);
      entry.rejectUnknownFields("a score change");
      option.Scores.push_back(score);
    }
    node.rejectUnknownFields("an option");
    return option;
  }

  std::vector<Option> readOptions(ContentNode& node) {
    std::vector<Option> options;
    for (auto& entry : node.elements("Options")) options.push_back(readOption(entry));
    return options;
  }

  StopPoint readQuizQuestion(ContentNode& node) {
    StopPoint question;
    if (!node.expectObject("a quiz question")) return question;
    question.QuestionTitle = node.text("QuestionTitle");
    question.Image.id = node.text("Image");
    question.Options = readOptions(node);
    node.rejectUnknownFields("a quiz question");
    return question;
  }

  StopPoint readStopPoint(ContentNode& node) {
    StopPoint stop;
    if (!node.expectObject("a stop point")) return stop;
    if (auto step = node.requiredInteger("Step")) {
      stop.Step = *step;
      if (*step < 0)
        node.fieldFault("Step",
                        "expected a step count of 0 or more, found " + std::to_string(*step));
    }
    if (auto type = readEnum<Helpers::StopType>(node, "StopType", true, Helpers::parseStopType,
                                                "stop types", memberList<Helpers::StopType>(12)))
      stop.StopType = *type;
    stop.QuestionTitle = node.text("QuestionTitle");
    stop.Image.id = node.text("Image");
    stop.Object = templateField(node, "Object", false);
    stop.Options = readOptions(node);
    if (node.has("CharacterItem")) {
      if (auto name = node.requiredText("CharacterItem")) {
        stop.CharacterItem = pack_->itemNamed(*name);
        if (!stop.CharacterItem)
          node.fieldFault("CharacterItem", "no item is called \"" + *name + "\" in items.json");
      }
    } else {
      node.text("CharacterItem");
    }
    for (auto& question : node.elements("SkipByQuestions"))
      stop.SkipByQuestions.push_back(readQuizQuestion(question));
    node.rejectUnknownFields("a stop point");
    return stop;
  }

  void readChapter(ContentNode& root, const std::string& fileName) {
    if (!root.expectObject("a chapter")) return;
    Chapter chapter;
    chapter.AssetName = fs::path(fileName).stem().string();
    chapter.LevelTitle = root.requiredText("LevelTitle").value_or("");
    if (auto profile =
            readEnum<Helpers::ProfileType>(root, "ProfileType", true, Helpers::parseProfileType,
                                           "profile types", memberList<Helpers::ProfileType>(3)))
      chapter.ProfileType = *profile;
    chapter.CurrentLevelIcon.id = root.text("CurrentLevelIcon");
    chapter.NextLevelIcon.id = root.text("NextLevelIcon");
    chapter.Blocks = templateList(root, "Blocks");
    chapter.Ghosts = templateList(root, "Ghosts");
    if (!root.has("StopPoints")) root.fieldFault("StopPoints", "missing: expected an array");
    for (auto& stop : root.elements("StopPoints"))
      chapter.StopPoints.push_back(readStopPoint(stop));
    root.rejectUnknownFields("a chapter");
    pack_->chapters.push_back(std::move(chapter));
  }

  std::vector<const Chapter*> levelList(ContentNode& root, const std::string& key) {
    std::vector<const Chapter*> out;
    if (!root.has(key)) root.fieldFault(key, "missing: expected an array of chapter names");
    for (auto& element : root.elements(key)) {
      if (!element.json().is_string()) {
        element.fault("expected a chapter name, found " + describeJson(element.json()));
        continue;
      }
      const std::string name = element.json().get<std::string>();
      if (const Chapter* chapter = pack_->chapterNamed(name))
        out.push_back(chapter);
      else
        element.fault("no chapter is called \"" + name + "\": there is no chapters/" + name +
                      ".json");
    }
    return out;
  }

  // Reads an object keyed by "NerdMale", "NerdFemale", ... with read(look, node).
  template <class Read>
  void readLooks(ContentNode& root, const std::string& key, Read&& read) {
    auto field = root.field(key);
    if (!field) {
      root.fieldFault(key, "missing: expected an object keyed NerdMale, NerdFemale, ...");
      return;
    }
    if (!field->expectObject("an object keyed NerdMale, NerdFemale, ...")) return;
    for (Helpers::ProfileType profile : Helpers::kProfileTypes) {
      for (bool male : {true, false}) {
        const std::string name = ContentPack::lookName(profile, male);
        read(pack_->look(profile, male), *field, name);
      }
    }
    field->rejectUnknownFields("\"" + key + "\"");
  }

  void readFeedbackSet(ContentNode& feedbacks, const std::string& key, FeedbackSet& set) {
    auto node = feedbacks.field(key);
    if (!node) {
      feedbacks.fieldFault(key, "missing: expected the " + key + " feedback players by role");
      return;
    }
    if (!node->expectObject("feedback players by role")) return;
    for (const char* role : kFeedbackRoles) {
      auto entry = node->field(role);
      if (!entry) continue;  // the check reports missing roles
      if (!entry->expectObject("a feedback player ({\"player\", \"items\"})")) continue;
      FeedbackSpec feedback;
      feedback.player = entry->requiredText("player").value_or("");
      feedback.items = entry->texts("items");
      entry->rejectUnknownFields("a feedback player");
      set[role] = std::move(feedback);
    }
    node->rejectUnknownFields("a feedback set");
  }

  void readCatalog(ContentNode& root) {
    if (!root.expectObject("the catalog")) return;
    CatalogValues& c = pack_->catalog;
    c.KeyForCool = root.integer("KeyForCool", c.KeyForCool);
    c.KeyForRich = root.integer("KeyForRich", c.KeyForRich);
    c.DiligenceRewardPoint = root.requiredInteger("DiligenceRewardPoint").value_or(0);
    c.KindnessRewardPoint = root.requiredInteger("KindnessRewardPoint").value_or(0);
    c.SociabiltyRewardPoint = root.requiredInteger("SociabiltyRewardPoint").value_or(0);
    for (auto& [field, key] : c.awardKeys()) *key = root.text(field, *key);
    pack_->SchoolLevelsForMale = levelList(root, "SchoolLevelsForMale");
    pack_->SchoolLevelsForFemale = levelList(root, "SchoolLevelsForFemale");
    c.OutdoorScenes = root.texts("OutdoorScenes");
    readLooks(root, "Sprites", [&](ProfileLook& look, ContentNode& sprites, const std::string& n) {
      look.avatar.id = sprites.requiredText(n).value_or("");
    });
    readLooks(root, "Characters",
              [&](ProfileLook& look, ContentNode& characters, const std::string& n) {
                look.characters = templateList(characters, n);
              });
    if (auto feedbacks = root.field("Feedbacks")) {
      if (feedbacks->expectObject("the feedback sets (Android, IOS)")) {
        readFeedbackSet(*feedbacks, "Android", pack_->androidFeedbacks);
        readFeedbackSet(*feedbacks, "IOS", pack_->iosFeedbacks);
        feedbacks->rejectUnknownFields("\"Feedbacks\"");
      }
    } else {
      root.fieldFault("Feedbacks", "missing: expected the Android and IOS feedback sets");
    }
    root.rejectUnknownFields("the catalog");
  }

  platform::Engine& engine_;
  std::string dir_;
  const TemplateComponents& components_;
  ContentFaults faults_;
  std::unique_ptr<ContentPack> pack_;
};

}  // namespace

std::unique_ptr<ContentPack> readContent(platform::Engine& engine, const std::string& dir,
                                         const TemplateComponents& components) {
  return PackReader(engine, dir, components).read();
}

std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir,
                                         const TemplateComponents& components) {
  auto pack = readContent(engine, dir, components);
  if (auto problems = checkContent(*pack); !problems.empty()) throw ContentError(problems);
  return pack;
}

std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir) {
  return loadContent(engine, dir, TemplateComponents());
}

}  // namespace data
