/*
 * Loads the user data and the selected profile when the store is created, then serves and saves
 * records as plain files. Reads go through LoadGame and readProfile, and record writes through
 * writeFile; all three consult keptAsFound_, which sends traffic for a file that must not be
 * touched to bytes in memory. Profile saves meet in saveProfile, which orders the own file before
 * the selected copy. selectionMade_ decides whether that copy may be used or written at all.
 */
#include "data/GameDataController.h"

#include <algorithm>

#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "data/SceneNames.h"
#include "platform/AnalyticsJournal.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

using data::FileState;
using Helpers::ProfileType;
using Models::UserProfile;

UserProfile newProfile(ProfileType profileType, bool isMale) {
  UserProfile profile;
  profile.Locked = profileType != ProfileType::Nerd;
  profile.Male = isMale;
  profile.ProfileType = profileType;
  profile.PersonalityScores = Models::freshScores();
  return profile;
}

data::SaveFolder GameDataController::folder() const {
  return data::SaveFolder(engine().persistentDataPath());
}

// The listener comes last because GDPR_OnOpen writes through UserData, which LoadGame fills. Only
// temporary files are cleared here; damaged copies set aside stay until RemoveAllGame.
void GameDataController::onCreate() {
  removeLeftovers({data::Leftover::Temporary});
  LoadGame();
  readSelectedProfile();
  consentListener_ = engine().ads().addConsentOpenedListener([this] { GDPR_OnOpen(); });
}

void GameDataController::onDestroy() {
  // The callback holds this store's pointer, so it must be gone before the store is; id 0 means
  // none was added.
  if (consentListener_) engine().ads().removeConsentOpenedListener(consentListener_);
  consentListener_ = 0;
}

void GameDataController::removeLeftovers(std::initializer_list<data::Leftover> kinds) {
  const data::SaveFolder files = folder();
  for (const std::string& name : files.entries())
    if (std::find(kinds.begin(), kinds.end(), data::leftoverKind(name)) != kinds.end())
      files.removeFile(name);
}

bool GameDataController::setAside(const std::string& fileName, const std::string& fault) {
  if (const auto aside = folder().setAsideDamagedFile(fileName)) {
    engine().log().warning("save file " + fileName + " cannot be read (" + fault +
                           "); it was moved aside as " + *aside + " and is recovered");
    return true;
  }
  // With the damaged file still under its name, the next save would replace it, so the name is
  // barred from writing.
  keepAsFound(fileName, fault + "; no free name to move it aside to");
  return false;
}

void GameDataController::keepAsFound(const std::string& fileName, const std::string& reason) {
  // emplace leaves an existing entry alone, so bytes already saved in memory survive a second
  // report; nullopt means nothing has been saved yet.
  keptAsFound_.emplace(fileName, std::nullopt);
  engine().log().error("save file " + fileName + " cannot be read (" + reason +
                       "); it is left where it is and never written over, and the game plays "
                       "on with the starting values in memory");
}

// Null means either that the file is not kept as found or that nothing was saved to it yet;
// isKeptAsFound tells the two apart.
const std::vector<std::uint8_t>* GameDataController::keptBytes(const std::string& fileName) const {
  const auto kept = keptAsFound_.find(fileName);
  return kept != keptAsFound_.end() && kept->second ? &*kept->second : nullptr;
}

bool GameDataController::writeFile(const std::string& fileName,
                                   const std::vector<std::uint8_t>& bytes) {
  // The bytes are remembered for later reads, but the answer is false, which also stops
  // saveProfile from going on to the copy.
  if (const auto kept = keptAsFound_.find(fileName); kept != keptAsFound_.end()) {
    kept->second = bytes;
    return false;
  }
  const std::string error = folder().writeAtomically(fileName, bytes);
  if (error.empty()) {
    ++writeCount_;
    return true;
  }
  engine().log().error(
      "could not save " + fileName + " (" + error +
      "); the previous file is intact and the game goes on with the record in memory");
  return false;
}

GameDataController::UserDataRef GameDataController::LoadGame() {
  const std::string fileName = data::kUserDataFile;
  if (const auto* bytes = keptBytes(fileName)) {
    UserData =
        std::make_shared<Models::UserData>(data::decodeUserData(bytes->data(), bytes->size()));
    return UserData;
  }
  if (!isKeptAsFound(fileName)) {
    const auto read = data::readUserDataFile(folder());
    if (read.record) {
      UserData = std::make_shared<Models::UserData>(*read.record);
      return UserData;
    }
    // A missing file passes both tests. Either call must come before the SaveGame below: the name
    // is then free for the new record, or barred so that the record stays in memory.
    if (read.state == FileState::Damaged) setAside(fileName, read.fault);
    if (read.state == FileState::Unreadable) keepAsFound(fileName, read.fault);
  }
  auto fresh = std::make_shared<Models::UserData>();
  fresh->MoneyAmount = 100;
  UserData = fresh;
  return SaveGame(fresh);
}

GameDataController::UserDataRef GameDataController::SaveGame(UserDataRef userData) {
  // Encoded before the pointer is moved away. The record becomes the current one even when the
  // write fails.
  writeFile(data::kUserDataFile, data::encodeUserData(*userData));
  UserData = std::move(userData);
  return UserData;
}

data::FileRead<UserProfile> GameDataController::readProfile(const std::string& fileName) {
  // Once a file is kept as found the disk is not tried again: the last bytes saved in memory stand
  // in for it.
  if (isKeptAsFound(fileName)) {
    data::FileRead<UserProfile> memory;
    if (const auto* bytes = keptBytes(fileName)) {
      memory.state = FileState::Sound;
      memory.record = data::decodeUserProfile(bytes->data(), bytes->size());
    }
    return memory;
  }
  auto read = data::readProfileFile(folder(), fileName);
  if (read.state == FileState::Repaired) {
    for (const std::string& repair : read.repairs)
      engine().log().warning("save file " + fileName + ": " + repair + "; written back");
    // The copy is written back once it is reconciled with its profile's own file.
    if (fileName != selectedProfileSaveName)
      writeFile(fileName, data::encodeUserProfile(*read.record));
  }
  // The state is returned unchanged even after the file has been moved, so callers can still tell
  // a damaged file from a missing one.
  if (read.state == FileState::Damaged) setAside(fileName, read.fault);
  if (read.state == FileState::Unreadable) keepAsFound(fileName, read.fault);
  return read;
}

void GameDataController::readSelectedProfile() {
  const std::string copyName = selectedProfileSaveName;
  // Taken before readProfile, which may move a damaged copy aside and leave no file of that name
  // to ask about.
  const auto copyTime = folder().modificationTime(copyName);
  const auto copy = readProfile(copyName);
  if (!copy.record) {
    // A missing copy is simply a first play: the empty record stays and nothing counts as
    // selected.
    if (copy.state == FileState::Damaged || copy.state == FileState::Unreadable)
      recoverSelectedProfile(copyTime);
    return;
  }
  UserProfile selected = *copy.record;
  const std::string ownName = data::profileFileName(selected.ProfileType, selected.Male);
  const auto own = readProfile(ownName);
  // readProfile does not write a repaired copy back, so this flag carries the duty past the
  // reconciliation.
  bool rewriteCopy = copy.state == FileState::Repaired;
  switch (data::reconcile(selected, own)) {
    case data::Reconciliation::Agree:
      break;
    case data::Reconciliation::OwnFileNewer:
      // For example, with the copy at step 4 and the own file at step 5, play goes on from step 5
      // and the copy is rewritten to match.
      engine().log().warning(copyName + " was older than " + ownName +
                             " (a save cut short); the game goes on from " + ownName);
      selected = *own.record;
      rewriteCopy = true;
      break;
    case data::Reconciliation::OwnFromCopy:
      engine().log().warning(ownName + " recovered from " + copyName);
      writeFile(ownName, data::encodeUserProfile(selected));
      break;
    case data::Reconciliation::CopyInMemory:
      // Assigned rather than emplaced, since reading the own file may already have left an empty
      // entry. GetUserProfile then finds this record instead of starting a new profile.
      keptAsFound_[ownName] = data::encodeUserProfile(selected);
      break;
  }
  // With the own file barred from writing, even a repaired copy stays as it is on disk, or it
  // could become the newer of the two.
  if (rewriteCopy && !isKeptAsFound(ownName))
    writeFile(copyName, data::encodeUserProfile(selected));
  // Set directly, because SetSelectedProfile would write both files on every opening.
  SelectedProfile = std::make_shared<UserProfile>(std::move(selected));
  selectionMade_ = true;
  FirstPlay = false;
}

void GameDataController::recoverSelectedProfile(std::optional<double> copyTime) {
  // The copy's own contents are lost, so its modification time is the only clue to which profile
  // it held.
  const auto identity = data::profileSavedWith(folder(), copyTime);
  std::optional<UserProfile> source;
  if (identity) source = readProfile(data::profileFileName(identity->type, identity->male)).record;
  if (!source) {
    engine().log().warning(
        "the selected profile could not be recovered; the player chooses a profile again");
    return;
  }
  engine().log().warning(selectedProfileSaveName + " recovered from " +
                         data::profileFileName(identity->type, identity->male));
  // This also writes the copy anew, or only in memory when the old one could not be read.
  SetSelectedProfile(std::make_shared<UserProfile>(std::move(*source)));
  FirstPlay = false;
}

std::optional<UserProfile> GameDataController::selectedCopyOf(ProfileType type, bool male) {
  if (!selectionMade_) return std::nullopt;
  auto copy = readProfile(selectedProfileSaveName);
  // Both must match: a copy of the male Nerd cannot stand in for the female Nerd's file.
  if (!copy.record || copy.record->ProfileType != type || copy.record->Male != male)
    return std::nullopt;
  return std::move(copy.record);
}

GameDataController::ProfileRef GameDataController::GetUserProfile(ProfileType profileType,
                                                                  bool isMale) {
  const std::string fileName = data::profileFileName(profileType, isMale);
  auto read = readProfile(fileName);
  if (read.record) return std::make_shared<UserProfile>(std::move(*read.record));
  // Reached for a missing, damaged or unreadable file alike, as none of them yields a record.
  if (auto copy = selectedCopyOf(profileType, isMale)) {
    engine().log().warning(fileName + " recovered from " + selectedProfileSaveName);
    writeFile(fileName, data::encodeUserProfile(*copy));
    return std::make_shared<UserProfile>(std::move(*copy));
  }
  return SetUserProfile(std::make_shared<UserProfile>(newProfile(profileType, isMale)));
}

void GameDataController::saveProfile(const UserProfile& profile, bool mirror) {
  // Encoded once, so both files get identical bytes. The own file's write stands first in the
  // condition and so runs whether or not mirror is set.
  const auto bytes = data::encodeUserProfile(profile);
  // The copy only ever follows its profile's own file, so it is never the newer of the two.
  if (writeFile(data::profileFileName(profile.ProfileType, profile.Male), bytes) && mirror)
    writeFile(selectedProfileSaveName, bytes);
}

GameDataController::ProfileRef GameDataController::SetUserProfile(ProfileRef profile) {
  // selectionMade_ is tested first because the empty starting record is a female Nerd: saving the
  // real one before any choice would otherwise create a selected copy.
  const bool selected = selectionMade_ && SelectedProfile->isSameProfileAs(*profile);
  if (selected) SelectedProfile = profile;
  saveProfile(*profile, selected);
  return profile;
}

GameDataController::ProfileRef GameDataController::SetSelectedProfile(ProfileRef profile) {
  SelectedProfile = std::move(profile);
  selectionMade_ = true;
  saveProfile(*SelectedProfile, true);
  return SelectedProfile;
}

void GameDataController::RemoveAllGame() {
  const data::SaveFolder files = folder();
  // The copy goes first: while it exists, the next opening would write a missing own file again
  // from it.
  files.removeFile(selectedProfileSaveName);
  files.removeFile(data::kUserDataFile);
  for (ProfileType type : Helpers::kProfileTypes)
    for (bool male : {true, false}) files.removeFile(data::profileFileName(type, male));
  files.removeFile(platform::kAnalyticsJournalFile);
  files.removeFile(data::kLogFile);
  removeLeftovers({data::Leftover::Temporary, data::Leftover::SetAside});
  // Nothing is selected on disk any more: later saves in this scene must not bring it back.
  selectionMade_ = false;
}

void GameDataController::UnlockAllCharacters() {
  for (ProfileType type : Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      // For the selected profile, this record read from its file replaces SelectedProfile on
      // saving, so changes not yet saved there are dropped.
      auto profile = GetUserProfile(type, male);
      profile->Locked = false;
      SetUserProfile(profile);
    }
}

void GameDataController::GoTo(int chapterIndex, int step) {
  const ProfileType type = SelectedProfile->ProfileType;
  const bool male = SelectedProfile->Male;
  const std::string fileName = data::profileFileName(type, male);
  auto profile = GetUserProfile(type, male);
  // Checked only after GetUserProfile, since that read may be what marks the file as kept.
  if (isKeptAsFound(fileName)) {
    engine().log().error("debug jump refused: " + fileName +
                         " cannot be read, so a jump would not last; mend or remove it first");
    return;
  }
  profile->LevelIndex = chapterIndex;
  profile->ActiveStep = std::max(0, step);
  // Saved before the scene loads, because the next scene's store starts from the files.
  SetSelectedProfile(profile);
  FirstPlay = false;
  engine().log().info("debug jump: ActiveStep " + std::to_string(profile->ActiveStep));
  engine().loadScene(data::kStartScene);
}

void GameDataController::GDPR_OnOpen() {
  UserData->IsGDPRCountry = true;
  SaveGame(UserData);
}

}  // namespace Vantorel::Managers
