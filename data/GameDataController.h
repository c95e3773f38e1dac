#pragma once
// The game data store: the only code that reads and writes save files. One per scene, on the
// object tagged "GameData"; each scene's store rereads the files when it is created.
//
// Records are shared: callers hold the records they get and change them in place; a change
// reaches disk only through SaveGame, SetUserProfile or SetSelectedProfile.
//
// Beyond the plain rules, the store keeps the player's progress safe:
// - Writes are crash-safe (SaveFolder) and a failed write is logged as an error while the
//   game goes on with the record in memory.
// - A file that exists but cannot be read is logged, moved aside as "<name>.corrupt-N" and
//   recovered: a profile file from the selected-profile copy when that copy is the same
//   profile; the selected-profile copy from the profile file written with it; otherwise the
//   starting values.
// - A profile is mirrored into "/selected_profile.save" only once one has really been
//   selected (the file was read, or SetSelectedProfile ran), not for the empty record a
//   fresh store starts with.
// - Values that break the records' invariants are repaired where they are read (ProfileRepair).
#include <memory>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "data/ProfileRepair.h"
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
  // A fresh record read from the profile's file on every call, or a new profile with its
  // starting values, written.
  ProfileRef GetUserProfile(Helpers::ProfileType profileType, bool isMale);
  // Writes the profile's file, and first the selected-profile copy when it is the selected
  // profile. Returns the profile.
  ProfileRef SetUserProfile(ProfileRef profile);
  ProfileRef SetSelectedProfile(ProfileRef profile);
  // Deletes the selected-profile copy, the user data and the six profile files; the records
  // in memory stay as they are.
  void RemoveAllGame();
  // The consent dialog has opened on this device.
  void GDPR_OnOpen();

  // For the debug panel only: unlock all six profiles (each read, unlocked and saved, male
  // then female for each type in order).
  void UnlockAllCharacters();
  // For the debug panel only: put the selected profile at chapter chapterIndex of its line,
  // step `step` (never below 0), save it and go back to "Scenes/Start", which resumes there.
  void GoTo(int chapterIndex, int step);

  // Whether a profile has really been selected in this store's life.
  bool hasSelection() const { return selectionMade_; }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  data::SaveFolder folder() const;
  // The record in the file, repaired; nullopt when missing. A damaged file is logged and
  // set aside, and damaged is set.
  std::optional<Models::UserProfile> readProfileFile(const std::string& fileName,
                                                     std::optional<data::ProfileIdentity> identity,
                                                     bool& damaged);
  void readSelectedProfile();
  void recoverSelectedProfile(std::optional<double> damagedFileTime);
  void writeFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
  void reportDamage(const std::string& fileName, const std::string& fault);

  bool selectionMade_ = false;
  platform::AdsKit::ListenerId consentListener_ = 0;
};

// A new profile's starting values: unlocked only for Nerd, level 0, step 0, fresh scores.
Models::UserProfile newProfile(Helpers::ProfileType profileType, bool isMale);

}  // namespace Vantorel::Managers
