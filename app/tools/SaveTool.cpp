/*
 * Shows the record in a save file as JSON, or reports on a save folder file by file, saying what
 * the game would do with each. The check reads the selected profile's copy once and hands it to
 * the other checks, because the verdict on a profile file depends on whether that copy could
 * replace it. Each check gives a sentence and a flag, and the flags together decide the exit code.
 * File names inside this code carry a leading slash, as SaveFolder takes them, and bare() strips
 * it for printing.
 */
#include "app/tools/SaveTool.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/core/GameSetup.h"
#include "data/RecordJson.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "data/SaveFileReader.h"
#include "data/SaveFolder.h"
#include "platform/AnalyticsJournal.h"

namespace app {

namespace {

using data::FileState;
using Vantorel::Models::UserProfile;

// The record in the bytes as JSON, whichever kind it is.
nlohmann::json decodeAny(const std::vector<std::uint8_t>& bytes) {
  // The kind is read from the bytes, not from the file's name, so a renamed save can still be
  // dumped. Whatever is not user data goes to the profile decoder, and a SaveFormatError is left
  // for dump to catch.
  if (data::saveKindOf(bytes.data(), bytes.size()) == data::SaveKind::UserData)
    return data::toJson(data::decodeUserData(bytes.data(), bytes.size()));
  return data::toJson(data::decodeUserProfile(bytes.data(), bytes.size()));
}

int dump(const std::string& file, std::ostream& out, std::ostream& err) {
  // The path is split at its last slash and the name keeps that slash: "saves/a" becomes the
  // folder "saves" and "/a", while a plain "a" becomes "." and "/a".
  const auto slash = file.find_last_of('/');
  const data::SaveFolder folder(slash == std::string::npos ? "." : file.substr(0, slash));
  const std::string name = slash == std::string::npos ? "/" + file : file.substr(slash);
  const auto read = folder.read(name);
  using Status = data::SaveFolder::ReadResult::Status;
  // A missing file gets its own message, while any other failure to read is told in the words of
  // read.error.
  if (read.status == Status::Missing) {
    err << "hallpass save dump: " << file << ": no such file\n";
    return 1;
  }
  if (read.status != Status::Read) {
    err << "hallpass save dump: " << read.error << "\n";
    return 1;
  }
  try {
    out << decodeAny(read.bytes).dump(2) << "\n";
    return 0;
  } catch (const data::SaveFormatError& fault) {
    err << "hallpass save dump: " << file << " is damaged: " << fault.what() << "\n";
    return 1;
  }
}

// The first character is dropped without a look, so the name must not be empty and should start
// with the slash.
std::string bare(const std::string& fileName) { return fileName.substr(1); }

std::string describe(const data::ProfileIdentity& identity) {
  return std::string("the ") + (identity.male ? "male " : "female ") +
         Vantorel::Helpers::toString(identity.type) + " profile";
}

std::string joined(const std::vector<std::string>& repairs) {
  std::string all;
  for (const std::string& repair : repairs) all += (all.empty() ? "" : "; ") + repair;
  return all;
}

// What the store does with a file it cannot use: `moved` once the file is moved aside, `left`
// where it has to stay.
std::string unusable(const data::SaveFolder& folder, const std::string& fileName,
                     const std::string& fault, FileState state, const std::string& moved,
                     const std::string& left) {
  // This ending serves two cases: a file that can't be read, and a damaged one with no free name
  // left. In both the file stays where it is, so the text in left applies and moved is not used.
  const std::string stays = ", so the game leaves it where it is and never writes over it; " + left;
  if (state == FileState::Unreadable) return "unreadable: " + fault + stays;
  // The name is asked for to quote it in the report; the sentence tells what the game will do, and
  // nothing is moved here.
  const auto aside = folder.freeSetAsideName(fileName);
  if (!aside) return "damaged: " + fault + "; there is no free name to move it aside to" + stays;
  return "damaged: " + fault + "; the game moves it aside as " + bare(*aside) + " and " + moved;
}

struct Checked {
  std::string verdict;
  // False means that something was lost, repaired or out of step, and it makes the whole check
  // return 1. A missing file can still be sound, as in a new folder.
  bool sound;
};

Checked checkUserData(const data::SaveFolder& folder) {
  const auto read = data::readUserDataFile(folder);
  const std::string fresh = "the starting values (no keys, 100 money)";
  switch (read.state) {
    case FileState::Sound:
    // A repaired user data file is reported as valid, unlike a repaired profile, which counts as
    // not sound.
    case FileState::Repaired:
      return {"valid", true};
    case FileState::Missing:
      return {"missing: the game starts with " + fresh, true};
    case FileState::Damaged:
    case FileState::Unreadable:
      break;
  }
  return {unusable(folder, data::kUserDataFile, read.fault, read.state, "starts with " + fresh,
                   "the game plays on with " + fresh + " in memory"),
          false};
}

// The cases are taken in order: no file, a file that gives no record, and a record that is then
// compared with the profile's own file. The steps after the second return may therefore
// dereference copy.record.
Checked checkCopy(const data::SaveFolder& folder, const data::FileRead<UserProfile>& copy) {
  const std::string copyName = data::kSelectedProfileFile;
  if (copy.state == FileState::Missing)
    return {"missing: no profile is chosen yet, so the game opens on the onboarding", true};
  if (!copy.record) {
    // These two texts hold unless the search below finds a profile file to take the selection
    // from.
    std::string moved = "has the player choose a profile again";
    std::string left = "the player chooses a profile again";
    // With no record the copy can't say whose it is, so its modification time is used to find the
    // profile saved along with it. That profile's file must itself give a record before the report
    // promises it as the source.
    if (const auto identity = data::profileSavedWith(folder, folder.modificationTime(copyName))) {
      const std::string own = data::profileFileName(identity->type, identity->male);
      if (data::readProfileFile(folder, own).record) {
        moved = "takes the selection from " + bare(own) + ", saved with it";
        // This is built from the new value of moved, so it has to come after that assignment.
        left = "the game " + moved;
      }
    }
    return {unusable(folder, copyName, copy.fault, copy.state, moved, left), false};
  }
  const data::ProfileIdentity identity{copy.record->ProfileType, copy.record->Male};
  const std::string ownName = data::profileFileName(identity.type, identity.male);
  std::string verdict = "valid: " + describe(identity);
  // Soundness starts from the state of the file, and the comparison below can lower it but not
  // raise it again.
  bool sound = copy.state == FileState::Sound;
  if (!sound) verdict = "repaired on reading: " + joined(copy.repairs) + "; " + verdict;
  // The copy and the profile's own file hold the same profile, so they are compared even when the
  // copy alone reads well. A sound copy can still end as not sound when its partner is newer or
  // unreadable.
  switch (data::reconcile(*copy.record, data::readProfileFile(folder, ownName))) {
    case data::Reconciliation::Agree:
    case data::Reconciliation::OwnFromCopy:  // said on the own file's line
      break;
    case data::Reconciliation::OwnFileNewer:
      verdict += ", older than " + bare(ownName) + " (a save cut short); the game goes on from " +
                 bare(ownName) + " and rewrites this copy";
      sound = false;
      break;
    case data::Reconciliation::CopyInMemory:
      verdict += "; its profile file is unreadable, so the game plays this copy in memory";
      sound = false;
      break;
  }
  // Added after the comparison, so the write-back stands last in the sentence whatever the switch
  // has appended.
  if (!sound && copy.state == FileState::Repaired) verdict += "; the game writes it back";
  return {verdict, sound};
}

Checked checkProfile(const data::SaveFolder& folder, const std::string& fileName,
                     const data::FileRead<UserProfile>& copy) {
  // The identity comes from the file name and is dereferenced untested, so fileName must be that
  // of a profile. check() keeps to this by sending the user data and the selected copy elsewhere.
  const auto identity = *data::identityOfFile(fileName);
  // Type and gender must both match for the copy to stand in for this file; without a record in
  // the copy this is false.
  const bool copyIsThis = copy.record && copy.record->ProfileType == identity.type &&
                          copy.record->Male == identity.male;
  const auto read = data::readProfileFile(folder, fileName);
  switch (read.state) {
    case FileState::Sound:
      return {"valid", true};
    case FileState::Repaired:
      return {"repaired on reading: " + joined(read.repairs) + "; the game writes it back", false};
    case FileState::Missing:
      // With a matching copy the profile existed and its file is gone, so the check fails although
      // the game can restore it. Without one the profile may just never have been played, which is
      // no fault.
      if (copyIsThis)
        return {"missing: the game writes it again from " + bare(data::kSelectedProfileFile),
                false};
      return {"missing: the game makes " + describe(identity) + " anew when it is asked for", true};
    case FileState::Damaged:
    case FileState::Unreadable:
      break;
  }
  const std::string copyName = bare(data::kSelectedProfileFile);
  // Damaged and unreadable files end here. A matching copy means progress can be kept, so the
  // sentence names it as the source; otherwise the profile starts over.
  return {copyIsThis ? unusable(folder, fileName, read.fault, read.state,
                                "writes it again from " + copyName,
                                "the game plays on with " + copyName + " in memory")
                     : unusable(folder, fileName, read.fault, read.state,
                                "starts " + describe(identity) + " over",
                                "the game plays on with the starting values in memory"),
          false};
}

std::string noteOn(const std::string& fileName) {
  // The two fixed names are tested before leftoverKind, so they get their own notes whatever that
  // function would say of them.
  if (fileName == platform::kAnalyticsJournalFile) return "the analytics journal";
  if (fileName == data::kLogFile) return "the game's log";
  switch (data::leftoverKind(fileName)) {
    case data::Leftover::Temporary:
      return "a write cut short; the game removes it when it opens the folder";
    case data::Leftover::SetAside:
      return "a damaged save file the game moved aside";
    case data::Leftover::None:
      break;
  }
  return "not the game's; the game leaves it alone";
}

int check(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::error_code error;
  const auto kind = std::filesystem::status(dir, error).type();
  // This is tested before error because status may set the error code for a missing path too, and
  // the plainer message would then be lost.
  if (kind == std::filesystem::file_type::not_found) {
    err << "hallpass save check: " << dir << ": no such folder\n";
    return 2;
  }
  if (error || kind != std::filesystem::file_type::directory) {
    err << "hallpass save check: " << dir << ": "
        << (error ? error.message() : "not a folder (give the folder the saves are in)") << "\n";
    // A folder that can't be checked returns 2, which keeps it apart from the 1 for saves that are
    // not sound.
    return 2;
  }
  const data::SaveFolder folder(dir);
  const auto copy = data::readProfileFile(folder, data::kSelectedProfileFile);
  bool allSound = true;
  out << "save folder " << dir << "\n";
  const auto names = data::saveFileNames();
  for (const std::string& name : names) {
    // Every name that is neither the user data nor the selected copy is taken to be a profile
    // file, so a new kind of file in saveFileNames() needs a branch of its own here.
    const Checked checked = name == data::kUserDataFile          ? checkUserData(folder)
                            : name == data::kSelectedProfileFile ? checkCopy(folder, copy)
                                                                 : checkProfile(folder, name, copy);
    allSound = allSound && checked.sound;
    out << bare(name) << ": " << checked.verdict << "\n";
  }
  bool heading = false;
  for (const std::string& name : folder.entries()) {
    // Names from the fixed list already have their line above, present or missing, so just the
    // extra entries are left.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    // exchange returns the old value, so the heading is printed before the first extra entry and
    // not again. With no extras there is no heading.
    if (!std::exchange(heading, true)) out << "also in the folder:\n";
    out << "  " << bare(name) << " (" << noteOn(name) << ")\n";
  }
  // Extra entries do not count here: a leftover or a foreign file alone still gives 0.
  return allSound ? 0 : 1;
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], out, err);
  // Without a folder the default save folder is checked. dump, in contrast, needs its file named,
  // and any other form ends in the usage text and 2.
  if (!args.empty() && args.size() <= 2 && args[0] == "check")
    return check(args.size() == 2 ? args[1] : defaultSaveDir(), out, err);
  err << "usage: hallpass save dump FILE\n       hallpass save check [DIR]\n";
  return 2;
}

}  // namespace app
