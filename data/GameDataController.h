#pragma once
// The game data store: the only code that reads and writes save files. One per scene, on the
// object tagged "GameData"; each scene's store rereads the files when it is created.
//
// Records are shared: callers hold the records they get and change them in place; a change
// reaches disk only through SaveGame, SetUserProfile or SetSelectedProfile.
//
// Beyond the plain rules, the store keeps the player's progress safe (SaveFileReader holds
// the reading rules it shares with `hallpass save check`):
// - Writes are crash-safe (SaveFolder); a failed write is logged as an error while the game
//   goes on with the record in memory. Opening the folder clears the temporary files that
//   writes cut short left beside the save files (and no other file).
// - A save of the selected profile writes its own file first and the selected-profile copy
//   only once that has succeeded, so the copy is never newer than the own file. On opening,
//   the store reads the copy and the own file together: where they differ (a kill between
//   the two writes) the own file wins and the copy is rewritten; a missing or damaged own
//   file is written again from the copy; an unreadable one leaves the copy to be played in
//   memory.
// - A damaged file (not a save of the kind its name promises, not a small regular file) is
//   logged, moved aside as the first free "<name>.corrupt-N" and recovered: a profile file
//   from the selected-profile copy when that copy is the same profile; the copy from the
//   profile file saved with it; otherwise the starting values. Where it cannot be moved
//   aside it stays as it is and is treated as unreadable.
// - An unreadable file (permission denied, an I/O error) is left where it is and logged as an
//   error; the game plays on with the starting values (for the selected profile, its copy) in
//   memory and never writes that file in this store's life.
// - Values that break the records' invariants are repaired where they are read
//   (ProfileRepair) and written back at once, so the warning comes only once.
// - A profile is mirrored into "/selected_profile.save" only once one has really been
//   selected (the file was read, or SetSelectedProfile ran); the empty record a fresh store
//   starts with is never written anywhere.
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "data/ProfileRepair.h"
#include "data/SaveFileNames.h"
#include "data/SaveFileReader.h"
#include "data/SaveFolder.h"
#include "data/UserData.h"
#include "data/UserProfile.h"
#include "platform/AdsKit.h"
#include "platform/Component.h"

namespace Vantorel::Managers {

class Settings;

class GameDataController : public platform::ComponentOf<GameDataController> {
 public:
  using UserDataRef = std::shared_ptr<Models::UserData>;
  using ProfileRef = std::shared_ptr<Models::UserProfile>;

  UserDataRef UserData;
  // The empty record (Nerd, female, all zero) until the selected-profile file is read or a
  // profile is selected.
  ProfileRef SelectedProfile = std::make_shared<Models::UserProfile>();
  bool FirstPlay = true;
  std::string selectedProfileSaveName = "/selected_profile.save";
  Managers::Settings* Settings = nullptr;

  // Reads "/userdata.save", or makes and writes a new record (no keys, 100 money).
  UserDataRef LoadGame();
  UserDataRef SaveGame(UserDataRef userData);
  // A fresh record read from the profile's file on every call; a missing one comes back
  // from the selected-profile copy when that is the same profile, else as a new profile
  // with its starting values, written.
  ProfileRef GetUserProfile(Helpers::ProfileType profileType, bool isMale);
  // Writes the profile's file, and then the selected-profile copy when it is the selected
  // profile. Returns the profile.
  ProfileRef SetUserProfile(ProfileRef profile);
  // Selects the profile and writes its file and then the selected-profile copy.
  ProfileRef SetSelectedProfile(ProfileRef profile);
  // Deletes the selected-profile copy, the user data and the six profile files, then the
  // analytics journal, the log, damaged copies set aside and temporary files, so a tester
  // starts clean; the records in memory stay as they are.
  void RemoveAllGame();
  // The consent dialog has opened on this device.
  void GDPR_OnOpen();

  // For the debug panel only: unlock all six profiles (each read, unlocked and saved, male
  // then female for each type in order).
  void UnlockAllCharacters();
  // For the debug panel only: put the profile the page lists (the selected one, or before
  // any choice the empty record's female Nerd) at chapter chapterIndex of its line, step
  // `step` (never below 0), on its real record read from its file; select it, save it and go
  // back to "Scenes/Start", which resumes there. Refused, with an error logged, when that
  // profile's file may not be written in this store's life.
  void GoTo(int chapterIndex, int step);

  // Whether a profile has really been selected in this store's life.
  bool hasSelection() const { return selectionMade_; }
  // The files this store has written so far, so a watcher knows when to look at the disk.
  std::uint64_t writeCount() const { return writeCount_; }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  data::SaveFolder folder() const;
  // The profile file read, repaired (and written back) or set aside, as its state says.
  data::FileRead<Models::UserProfile> readProfile(const std::string& fileName);
  void readSelectedProfile();
  void recoverSelectedProfile(std::optional<double> copyTime);
  // The selected-profile copy on disk when it holds that profile and a selection is made.
  std::optional<Models::UserProfile> selectedCopyOf(Helpers::ProfileType type, bool male);
  // Writes the profile's own file, then the copy when `mirror` and that write succeeded.
  void saveProfile(const Models::UserProfile& profile, bool mirror);
  // Whether the bytes reached the file (never for a file kept as found).
  bool writeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
  // Moves a damaged file aside; where that fails keeps it as found. True when moved.
  bool setAside(const std::string& fileName, const std::string& fault);
  void keepAsFound(const std::string& fileName, const std::string& reason);
  bool isKeptAsFound(const std::string& fileName) const { return keptAsFound_.count(fileName) > 0; }
  // The bytes last saved to a file kept as found, if any.
  const std::vector<std::uint8_t>* keptBytes(const std::string& fileName) const;
  void removeLeftovers(std::initializer_list<data::Leftover> kinds);

  std::uint64_t writeCount_ = 0;

  bool selectionMade_ = false;
  // Files that exist but could not be read or moved aside, with what this store saved to
  // them in memory instead: never written while the store lives.
  std::map<std::string, std::optional<std::vector<std::uint8_t>>> keptAsFound_;
  platform::AdsKit::ListenerId consentListener_ = 0;
};

// A new profile's starting values: unlocked only for Nerd, level 0, step 0, fresh scores.
Models::UserProfile newProfile(Helpers::ProfileType profileType, bool isMale);

}  // namespace Vantorel::Managers
