/*
 * Turns a content pack folder into a ContentPack plus a list of findings, collecting faults as it
 * goes instead of stopping at the first. One reader object parses the files in dependency order:
 * templates, texts, items, chapters, then the catalog. Records refer to each other by name, and
 * each stage fills an index that later stages look names up in. The content check then runs over
 * the result, and the findings are grouped by file and given line numbers. inspectContent returns
 * pack and findings together, while loadContent returns the pack alone or throws its errors.
 */
#include "data/ContentLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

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

// The member names of an enumeration with count members, for messages; made once.
template <class E, int count>
const std::string& memberList() {
  // Walks the values 0 to count - 1, so the enumeration must number its members without gaps and
  // count must match it. The ", " separator matters: readEnum splits the list at it to find
  // suggestions.
  static const std::string list = [] {
    std::string names;
    for (int i = 0; i < count; ++i)
      names += (names.empty() ? "" : ", ") + Helpers::toString(static_cast<E>(i));
    return names;
  }();
  return list;
}

// Reads a field that names an enumeration member. It gives nullopt when the field is absent, is
// not a string or names no member, and the callers then leave their record's default value in
// place. members must list the names that parse accepts, since both the message and the suggestion
// come from it.
template <class E>
std::optional<E> readEnum(ContentNode& node, FieldName key, bool required,
                          std::optional<E> (*parse)(std::string_view), std::string_view kinds,
                          const std::string& members) {
  if (!node.has(key.text())) {
    if (required)
      node.fieldFault(key.text(),
                      "missing: expected one of the " + std::string(kinds) + ": " + members);
    node.text(key);  // marks the field as known
    return std::nullopt;
  }
  const std::string name = node.text(key);
  // A value of another type stops here, so it never gets the message about an unknown name.
  if (!node.json().find(key.text())->isString()) return std::nullopt;
  if (auto value = parse(name)) return value;
  NearestWord nearest(name, node.faults());
  // Cuts members at each ", ". With "A, B" the first pass takes [0, 1) and moves to 3; there
  // find() returns npos, min() turns that into the length 4, "B" is taken, and at becomes 6, which
  // ends the loop.
  for (std::size_t at = 0; at < members.size();) {
    const std::size_t end = std::min(members.find(", ", at), members.size());
    nearest.consider(std::string_view(members).substr(at, end - at));
    at = end + 2;
  }
  const std::string suggestion = nearest.phrase();
  // The singular is made by dropping the last letter, "move types" becoming "move type", so kinds
  // must be a non-empty plural that ends in a plain s.
  node.fieldFault(key.text(), "unknown " + std::string(kinds.substr(0, kinds.size() - 1)) + " \"" +
                                  name + "\"" +
                                  withChoices(suggestion, std::string(kinds) + " are: " + members));
  return std::nullopt;
}

// Matches the exact spelling, case included. readItems spells the same four names out for its
// messages, so a new container has to be added in both places.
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

// Bigger files are refused unread (the pack's biggest is under 1 MiB).
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

// Reads one pack folder into a pack, collecting faults, then checks it.
class PackReader {
 public:
  // Keeps references to engine and rules, so both must outlive the reader.
  PackReader(platform::Engine& engine, std::string dir, const ContentRules& rules)
      : engine_(engine), dir_(std::move(dir)), rules_(rules) {}

  // Runs the whole load once. finish() moves the pack and the findings out, so a reader serves for
  // a single call. The pack is returned even when there are errors, and the caller has to look at
  // the findings before using it.
  ContentReport read() {
    pack_ = std::make_unique<ContentPack>();
    pack_->dir = dir_;
    std::error_code error;
    if (!fs::is_directory(dir_, error)) {
      faults_.add(dir_, "", "not a folder; a content pack is a folder holding catalog.json");
      return finish();
    }
    // Templates come first because items, stop points, chapters and the catalog all look them up
    // by name.
    readTemplates();
    withFile(
        kTextsFile, [&](ContentNode& root) { readTexts(root); }, true);
    withFile(
        "items.json", [&](ContentNode& root) { readItems(root); }, true);
    // Chapters are read after the items their stop points may name, and before the catalog, whose
    // level lists point at chapters.
    for (const auto& name : filesIn("chapters"))
      withFile(name, [&](ContentNode& root) { readChapter(root, name); });
    withFile(
        "catalog.json", [&](ContentNode& root) { readCatalog(root); }, true);
    // The check runs even after reading faults; sources_ tells it which files are absent, so that
    // it need not report what merely follows from that.
    checkContent(*pack_, sources_, rules_, faults_);
    return finish();
  }

 private:
  ContentReport finish() {
    std::vector<ContentFault> faults = faults_.takeFindings();
    // Sorting by file brings each file's findings together, as locateLines requires; being stable,
    // the sort keeps them in the order they were found within a file.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const ContentFault& a, const ContentFault& b) { return a.file < b.file; });
    locateLines(faults);
    return {std::move(pack_), std::move(faults)};
  }

  // The .json entries of a sub-folder, as "folder/name.json", sorted. Whether each is a file
  // that can be read is for parseFile to say.
  std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(fs::path(dir_) / folder, error), end;
    // A folder that does not exist simply gives an empty list; other failures to open it become a
    // fault. The error_code overloads keep the iterator from throwing.
    if (error && error != std::errc::no_such_file_or_directory)
      faults_.add(folder, "", "the folder cannot be listed: " + error.message());
    for (; !error && it != end; it.increment(error))
      if (it->path().extension() == ".json")
        names.push_back(folder + "/" + it->path().filename().string());
    if (error && !names.empty())
      faults_.add(folder, "", "the folder cannot be listed to the end: " + error.message());
    // Directory order is unspecified, so sorting makes the order of chapters and findings the same
    // on every run.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The parsed contents of a file of the pack, or nullopt (with a fault unless an optional
  // file is absent). Only regular files are opened: a pipe would block, a device never end.
  std::optional<ContentDocument> parseFile(const std::string& name, bool required) {
    const fs::path path = fs::path(dir_) / name;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    std::string problem;
    // Tested before error, because looking up a missing path may set error as well, and an absent
    // optional file must not be reported as unreadable.
    if (status.type() == fs::file_type::not_found) {
      if (required) problem = "missing; every pack has this file";
    } else if (error) {
      problem = "cannot be read: " + error.message();
    } else if (fs::is_directory(status)) {
      problem = "is a folder named like a content file; only files are read here";
    } else if (!fs::is_regular_file(status)) {
      problem = "is not a regular file; content files are plain JSON files";
    } else if (const auto size = fs::file_size(path, error); error || size > kMaxFileBytes) {
      // The shift by 20 turns bytes into whole MiB, rounding down: a file of 70,000,000 bytes is
      // reported as 66 MiB.
      problem = error ? "cannot be read: " + error.message()
                      : "is " + std::to_string(size >> 20) + " MiB; content files are at most " +
                            std::to_string(kMaxFileBytes >> 20) + " MiB";
    } else {
      // size is declared in the condition above and is still in scope here; reserving it up front
      // spares the buffer from growing while blocks are appended.
      text_.reserve(size);
    }
    if (status.type() == fs::file_type::not_found || !problem.empty()) {
      // An absent optional file is entered here too, though it gets no fault, so later lookups can
      // tell that its records were not read.
      sources_.unreadableFiles.insert(name);
      if (!problem.empty()) faults_.add(name, "", problem);
      return std::nullopt;
    }
    if (!readText(path, text_)) {
      sources_.unreadableFiles.insert(name);
      faults_.add(name, "", std::string("cannot be opened: ") + std::strerror(errno));
      return std::nullopt;
    }
    auto root = parseContentFile(text_, name, faults_);
    if (!root) sources_.unreadableFiles.insert(name);
    return root;
  }

  // Reads a file into text.
  static bool readText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    // The buffer is shared by successive files, so it is emptied first; this also makes it usable
    // again after its contents were moved away.
    text.clear();
    char block[1 << 16];
    // The last, short block makes read() fail although it delivered bytes, hence the gcount()
    // test. A file of 100,000 bytes gives 65,536, then 34,464, and the next attempt gives 0 and
    // ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0)
      text.append(block, static_cast<std::size_t>(in.gcount()));
    return true;
  }

  // Gives each finding the line of its place, for editors: a file that has findings is read
  // once more (it parsed before, so it is a plain file of a bounded size). faults are grouped
  // by file.
  void locateLines(std::vector<ContentFault>& faults) {
    for (auto begin = faults.begin(); begin != faults.end();) {
      const std::string& file = begin->file;
      // Finds the end of the run of findings that share this file. If the files are a, a, b, the
      // first pass handles two findings and the second one; unsorted findings would make the same
      // file be read several times.
      const auto end = std::find_if(begin, faults.end(),
                                    [&](const ContentFault& fault) { return fault.file != file; });
      std::set<std::string> pointers;
      for (auto it = begin; it != end; ++it)
        if (!it->pointer.empty()) pointers.insert(it->pointer);
      const fs::path path = fs::path(dir_) / file;
      std::error_code error;
      if (!pointers.empty() && !sources_.unreadableFiles.count(file) &&
          fs::is_regular_file(path, error)) {
        if (readText(path, text_)) {
          const auto lines = linesOf(text_, pointers);
          for (auto it = begin; it != end; ++it)
            if (auto line = lines.find(it->pointer); line != lines.end()) it->line = line->second;
        }
      }
      begin = end;
    }
  }

  // Hands the root of a file of the pack to read, when it parses.
  template <class Read>
  void withFile(const std::string& name, Read&& read, bool required = false) {
    // The document lives only until read returns. Whatever a callback keeps in the pack must
    // therefore be copied, not held as a view into the document.
    if (auto document = parseFile(name, required)) {
      ContentNode node(document->root(), name, "", faults_);
      read(node);
    }
  }

  // Templates may extend templates of other files, so every file is parsed first.
  void readTemplates() {
    // Holds every parsed document until the templates are built, since any of them may be needed
    // to resolve an extension.
    std::vector<std::pair<std::string, ContentDocument>> files;
    for (const auto& name : filesIn("templates"))
      if (auto document = parseFile(name, false)) files.emplace_back(name, std::move(*document));
    auto built = buildTemplateFiles(engine_, files, rules_.components, pack_->templates, faults_);
    sources_.templateFiles = std::move(built.files);
    sources_.extendedTemplates = std::move(built.extended);
    templatesByName_.reserve(pack_->templates.size());
    // The index keys are views of the names in pack_->templates, so that container must not be
    // changed once this loop has run.
    for (const auto& [name, object] : pack_->templates) templatesByName_.emplace(name, object);
    // Made once here, because no later stage opens a file under templates/ and the note would come
    // out the same for each missing template.
    unreadableTemplatesNote_ = unreadableTemplates();
  }

  // " (templates/x.json could not be read)": why a template may be missing.
  std::string unreadableTemplates() const {
    std::string files;
    // rfind with position 0 can only match at the start, which makes it a prefix test that does
    // not search the rest of the name.
    for (const auto& file : sources_.unreadableFiles)
      if (file.rfind("templates/", 0) == 0) files += (files.empty() ? "" : ", ") + file;
    return files.empty() ? "" : " (" + files + " could not be read)";
  }

  std::string noTemplate(const std::string& name) {
    return "no template is called \"" + name + "\" in templates/*.json" +
           didYouMean(name, pack_->templates, faults_, ItsKey()) + unreadableTemplatesNote_;
  }

  std::string noItem(const std::string& name) {
    // The closing note appears only when items.json itself failed, telling the writer that the
    // name may be right and the item merely not loaded.
    return "no item is called \"" + name + "\" in items.json" +
           didYouMean(
               name, pack_->items, faults_,
               [](const CharacterItem& item) -> const std::string& { return item.ItemUniqName; }) +
           (sources_.unreadableFiles.count("items.json") ? " (items.json could not be read)" : "");
  }

  // Gives nullptr for an unknown name and reports nothing, so that each caller can put the fault
  // at its own field or array element.
  platform::GameObject* templateNamed(std::string_view name) const {
    const auto it = templatesByName_.find(name);
    return it == templatesByName_.end() ? nullptr : it->second;
  }

  platform::GameObject* templateRef(ContentNode& node, std::string_view key,
                                    const std::string& name) {
    if (platform::GameObject* found = templateNamed(name)) return found;
    node.fieldFault(key, noTemplate(name));
    return nullptr;
  }

  platform::GameObject* templateField(ContentNode& node, FieldName key, bool required) {
    // The comma expression calls text() only to mark the absent key as known, as readEnum does,
    // and then yields nullptr.
    if (!required && !node.has(key.text())) return node.text(key), nullptr;
    const auto name = node.requiredText(key);
    return name ? templateRef(node, key.text(), *name) : nullptr;
  }

  // An array field of template names.
  std::vector<platform::GameObject*> templateList(ContentNode& node, FieldName key) {
    // Elements that are not usable names are reported and skipped, so the result may be shorter
    // than the array and positions after a skipped one move up.
    std::vector<platform::GameObject*> out;
    for (auto& element : node.elements(key)) {
      if (!element.json().isString() || element.json().asString().empty()) {
        element.fault("expected a template name, found " + describeJson(element.json()));
        continue;
      }
      const std::string_view name = element.json().asString();
      if (platform::GameObject* found = templateNamed(name))
        out.push_back(found);
      else
        element.fault(noTemplate(std::string(name)));
    }
    return out;
  }

  void readTexts(ContentNode& root) {
    if (!root.expectObject("the string table (key -> text)")) return;
    // Keys are unique (a key given twice is a fault, and the first is kept): sorted first,
    // they go into the table in its own order, each in one step.
    std::vector<std::pair<std::string_view, std::string_view>> texts;
    // The pairs are views into the parsed document, which withFile keeps alive for this call;
    // strings are made only when the pack's table is filled.
    texts.reserve(root.json().size());
    root.visitMembers([&](std::string_view key, ContentNode& text) {
      if (text.json().isString()) {
        texts.emplace_back(key, text.json().asString());
      } else if (text.json().isObject()) {  // a counted text: its plural forms
        // Both plural forms are demanded, but only "other" is stored: {"one": "a key", "other":
        // "[number] keys"} enters the table as "[number] keys".
        const auto one = text.requiredText("one");
        const auto other = text.requiredText("other");
        text.rejectUnknownFields("a counted text (its plural forms)");
        // The text is fetched from the document again because the local other ends with this
        // block, and a view of it would be left dangling.
        if (one && other) texts.emplace_back(key, text.json().find("other")->asString());
      } else {
        text.fault(
            "expected the text of the key (a string, or an object of its plural forms "
            "\"one\" and \"other\"), found " +
            describeJson(text.json()));
      }
    });
    std::sort(texts.begin(), texts.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, text] : texts) pack_->texts.emplace_hint(pack_->texts.end(), key, text);
  }

  // Fills the pack's items and the name index. An item with faulty fields is still added, so that
  // stop points naming it do not raise further faults about a missing item.
  void readItems(ContentNode& root) {
    if (!root.json().isArray()) {
      root.fault("expected an array of items, found " + describeJson(root.json()));
      return;
    }
    for (auto& node : root.elements()) {
      if (!node.expectObject("an item")) continue;
      CharacterItem item;
      item.AssetName = node.requiredText("AssetName").value_or("");
      item.ItemName = node.requiredText("ItemName").value_or("");
      item.ItemUniqName = node.requiredText("ItemUniqName").value_or("");
      if (!item.ItemUniqName.empty() && itemsByName_.count(item.ItemUniqName))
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
      // emplace does not replace an existing entry, so a name given twice keeps leading to the
      // first item. The index holds addresses of elements, which requires that adding to
      // pack_->items leaves earlier elements where they are.
      itemsByName_.emplace(pack_->items.back().ItemUniqName, &pack_->items.back());
    }
  }

  // Gives an option for any input, a default one if the node is not an object. Faulty values are
  // reported and reading goes on, so one pass finds all the faults of an option.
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
    if (auto moveType =
            readEnum<Helpers::MoveType>(node, "MoveType", false, Helpers::parseMoveType,
                                        "move types", memberList<Helpers::MoveType, 2>()))
      option.MoveType = *moveType;
    option.RewardActive = node.boolean("RewardActive", false);
    for (auto& entry : node.elements("Scores")) {
      if (!entry.expectObject("a score change")) continue;
      PersonalityScore score;
      // With an unknown or missing type the entry keeps the default type and is still added; the
      // fault already recorded marks the pack as unplayable.
      if (auto type = readEnum<Helpers::PersonalityType>(
              entry, "PersonalityType", true, Helpers::parsePersonalityType, "personality types",
              memberList<Helpers::PersonalityType, 4>()))
        score.PersonalityType = *type;
      score.Score = entry.requiredInteger("Score").value_or(0);
      entry.rejectUnknownFields("a score change");
      option.Scores.push_back(score);
    }
    // Has to come after every read of this node: reading a field is what marks it as known, and a
    // field read later would be reported as unknown.
    node.rejectUnknownFields("an option");
    return option;
  }

  std::vector<Option> readOptions(ContentNode& node) {
    std::vector<Option> options;
    // Adds one option for each element, malformed ones included, so positions in the vector match
    // positions in the file.
    for (auto& entry : node.elements("Options")) options.push_back(readOption(entry));
    return options;
  }

  // A quiz question reuses the StopPoint type but takes only a title, an image and options. Fields
  // such as Step are rejected as unknown, and those members keep their defaults.
  StopPoint readQuizQuestion(ContentNode& node) {
    StopPoint question;
    if (!node.expectObject("a quiz question")) return question;
    question.QuestionTitle = node.text("QuestionTitle");
    question.Image.id = node.text("Image");
    question.Options = readOptions(node);
    node.rejectUnknownFields("a quiz question");
    return question;
  }

  // Reads one stop point and resolves the template and item it names, so readTemplates and
  // readItems must have run before.
  StopPoint readStopPoint(ContentNode& node) {
    StopPoint stop;
    if (!node.expectObject("a stop point")) return stop;
    if (auto step = node.requiredInteger("Step")) {
      // Stored before the range test, so a negative step is reported and also remains in the
      // record.
      stop.Step = *step;
      if (*step < 0)
        node.fieldFault("Step",
                        "expected a step count of 0 or more, found " + std::to_string(*step));
    }
    if (auto type = readEnum<Helpers::StopType>(node, "StopType", true, Helpers::parseStopType,
                                                "stop types", memberList<Helpers::StopType, 12>()))
      stop.StopType = *type;
    stop.QuestionTitle = node.text("QuestionTitle");
    stop.Image.id = node.text("Image");
    stop.Object = templateField(node, "Object", false);
    stop.Options = readOptions(node);
    if (node.has("CharacterItem")) {
      if (auto name = node.requiredText("CharacterItem")) {
        auto item = itemsByName_.find(*name);
        // The pointer leads into pack_->items and stays null when the name is unknown, which is
        // reported with a suggestion.
        stop.CharacterItem = item == itemsByName_.end() ? nullptr : item->second;
        if (!stop.CharacterItem) node.fieldFault("CharacterItem", noItem(*name));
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
    // The chapter's name comes from its file, not from a field: "chapters/nerd-1.json" becomes
    // "nerd-1", which is the name the catalog's level lists must use.
    chapter.AssetName = fs::path(fileName).stem().string();
    chapter.LevelTitle = root.requiredText("LevelTitle").value_or("");
    if (auto profile =
            readEnum<Helpers::ProfileType>(root, "ProfileType", true, Helpers::parseProfileType,
                                           "profile types", memberList<Helpers::ProfileType, 3>()))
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
    // As with items, the index and the level lists hold addresses of elements, so pack_->chapters
    // must not move its elements when it grows.
    chaptersByName_.emplace(pack_->chapters.back().AssetName, &pack_->chapters.back());
  }

  // Resolves chapter names in the order listed and leaves out those it cannot find. The result
  // points into the pack's chapters, so readCatalog may run only after all of them are read.
  std::vector<const Chapter*> levelList(ContentNode& root, const std::string& key) {
    std::vector<const Chapter*> out;
    if (!root.has(key)) root.fieldFault(key, "missing: expected an array of chapter names");
    for (auto& element : root.elements(key)) {
      if (!element.json().isString()) {
        element.fault("expected a chapter name, found " + describeJson(element.json()));
        continue;
      }
      const std::string name(element.json().asString());
      const std::string file = "chapters/" + name + ".json";
      if (auto chapter = chaptersByName_.find(name); chapter != chaptersByName_.end()) {
        out.push_back(chapter->second);
      } else if (sources_.unreadableFiles.count(file)) {
        // No fault is added for this entry; the flag lets the check know that the list is shorter
        // than what was written.
        sources_.levelListsIncomplete = true;  // the file's own faults say why
      } else {
        element.fault(
            "no chapter is called \"" + name + "\": there is no " + file +
            didYouMean(name, pack_->chapters, faults_,
                       [](const Chapter& c) -> const std::string& { return c.AssetName; }));
      }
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
    // Visits each profile for male, then female. The callback gets the enclosing object and the
    // key instead of the entry, so that sprites can be read as text and characters as a list of
    // templates.
    for (Helpers::ProfileType profile : Helpers::kProfileTypes) {
      for (bool male : {true, false}) {
        const std::string name = ContentPack::lookName(profile, male);
        read(pack_->look(profile, male), *field, name);
      }
    }
    // Every valid look name has been asked for by now, so a key left over is misspelt or does not
    // belong here.
    field->rejectUnknownFields("\"" + key + "\"");
  }

  // Fills one platform's set, role by role. Only roles whose entry is an object are entered; the
  // others stay absent from the set.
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
    // The present value is passed as the default, so leaving out this key keeps what CatalogValues
    // starts with. The reward points below are required instead and become 0 when they cannot be
    // read.
    c.KeyForCool = root.integer("KeyForCool", c.KeyForCool);
    c.KeyForRich = root.integer("KeyForRich", c.KeyForRich);
    c.DiligenceRewardPoint = root.requiredInteger("DiligenceRewardPoint").value_or(0);
    c.KindnessRewardPoint = root.requiredInteger("KindnessRewardPoint").value_or(0);
    c.SociabiltyRewardPoint = root.requiredInteger("SociabiltyRewardPoint").value_or(0);
    // awardKeys() pairs each field name with a pointer to its member, so the loop writes straight
    // into the catalog and keeps a member's value when its field is absent.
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
  // Refers to the caller's object, which has to exist for as long as read() runs.
  const ContentRules& rules_;
  ContentFaults faults_;
  ContentSources sources_;
  std::string unreadableTemplatesNote_;
  std::string text_;  // of the file being read, until its document takes it
  // The records read so far by name, so that looking names up stays linear in the pack.
  std::unordered_map<std::string, const CharacterItem*> itemsByName_;
  std::unordered_map<std::string, const Chapter*> chaptersByName_;
  // Keyed by view, so a name taken from a document can be looked up without making a string of it.
  std::unordered_map<std::string_view, platform::GameObject*> templatesByName_;
  std::unique_ptr<ContentPack> pack_;
};

}  // namespace

// Warnings do not count, so a pack that has only warnings can still be loaded.
bool ContentReport::hasErrors() const { return errorCount() > 0; }

std::size_t ContentReport::errorCount() const {
  return static_cast<std::size_t>(std::count_if(
      faults.begin(), faults.end(), [](const ContentFault& fault) { return fault.isError(); }));
}

// The temporary reader lasts until read() has returned, and the report owns all it carries, so
// nothing in it refers back to the reader.
ContentReport inspectContent(platform::Engine& engine, const std::string& dir,
                             const ContentRules& rules) {
  return PackReader(engine, dir, rules).read();
}

std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir,
                                         const ContentRules& rules) {
  ContentReport report = inspectContent(engine, dir, rules);
  // The move has to be written out, since pack is a member of report and is not moved implicitly
  // on return. Warnings are dropped here; a caller who wants them uses inspectContent.
  if (!report.hasErrors()) return std::move(report.pack);
  std::vector<ContentFault> errors;
  // Keeps the errors in report order, grouped by file, and leaves the warnings behind. The
  // incomplete pack is destroyed with report when the exception leaves.
  for (auto& fault : report.faults)
    if (fault.isError()) errors.push_back(std::move(fault));
  throw ContentError(std::move(errors));
}

// Uses default rules; the temporary lives until the inner call has returned, which covers the
// reader's reference to it.
std::unique_ptr<ContentPack> loadContent(platform::Engine& engine, const std::string& dir) {
  return loadContent(engine, dir, ContentRules());
}

}  // namespace data
