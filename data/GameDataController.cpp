#include "data/GameDataController.h"

#include <algorithm>
#include <cmath>

#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"

namespace Vantorel::Managers {

using Helpers::ProfileType;
using Models::UserProfile;

namespace {
// A profile file and the selected-profile copy saved together carry times this close.
constexpr double kSavedTogetherSeconds = 2.0;
}  // namespace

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

void GameDataController::onCreate() {
  LoadGame();
  readSelectedProfile();
  consentListener_ = engine().ads().addConsentOpenedListener([this] { GDPR_OnOpen(); });
}

void GameDataController::onDestroy() {
  if (consentListener_) engine().ads().removeConsentOpenedListener(consentListener_);
  consentListener_ = 0;
}

void GameDataController::reportDamage(const std::string& fileName, const std::string& fault) {
  const std::string aside = folder().setAsideDamagedFile(fileName);
  engine().log().warning(
      "save file " + fileName + " cannot be read (" + fault + "); " +
      (aside.empty() ? "it could not be moved aside" : "it was moved aside as " + aside) +
      " and is recovered");
}

void GameDataController::writeFile(const std::string& fileName,
                                   const std::vector<std::uint8_t>& bytes) {
  const std::string error = folder().writeAtomically(fileName, bytes);
  if (!error.empty())
    engine().log().error(
        "could not save " + fileName + " (" + error +
        "); the previous file is intact and the game goes on with the record in memory");
}

GameDataController::UserDataRef GameDataController::LoadGame() {
  const auto read = folder().read(data::kUserDataFile);
  if (read.status == data::SaveFolder::ReadResult::Status::Read) {
    try {
      UserData = std::make_shared<Models::UserData>(
          data::decodeUserData(read.bytes.data(), read.bytes.size()));
      return UserData;
    } catch (const data::SaveFormatError& fault) {
      reportDamage(data::kUserDataFile, fault.what());
    }
  } else if (read.status == data::SaveFolder::ReadResult::Status::Failed) {
    reportDamage(data::kUserDataFile, read.error);
  }
  auto fresh = std::make_shared<Models::UserData>();
  fresh->MoneyAmount = 100;
  UserData = fresh;
  return SaveGame(fresh);
}

GameDataController::UserDataRef GameDataController::SaveGame(UserDataRef userData) {
  writeFile(data::kUserDataFile, data::encodeUserData(*userData));
  UserData = std::move(userData);
  return UserData;
}

std::optional<UserProfile> GameDataController::readProfileFile(
    const std::string& fileName, std::optional<data::ProfileIdentity> identity, bool& damaged) {
  damaged = false;
  const auto read = folder().read(fileName);
  if (read.status == data::SaveFolder::ReadResult::Status::Missing) return std::nullopt;
  std::string fault = read.error;
  if (read.status == data::SaveFolder::ReadResult::Status::Read) {
    try {
      UserProfile profile = data::decodeUserProfile(read.bytes.data(), read.bytes.size());
      for (const std::string& repair : data::repairProfileInvariants(profile, identity))
        engine().log().warning("save file " + fileName + ": " + repair);
      return profile;
    } catch (const data::SaveFormatError& error) {
      fault = error.what();
    }
  }
  damaged = true;
  reportDamage(fileName, fault);
  return std::nullopt;
}

void GameDataController::readSelectedProfile() {
  const std::string fileName = selectedProfileSaveName;
  const auto damagedTime = folder().modificationTime(fileName);
  bool damaged = false;
  if (auto profile = readProfileFile(fileName, std::nullopt, damaged)) {
    SelectedProfile = std::make_shared<UserProfile>(std::move(*profile));
    selectionMade_ = true;
    FirstPlay = false;
  } else if (damaged) {
    recoverSelectedProfile(damagedTime);
  }
}

void GameDataController::recoverSelectedProfile(std::optional<double> damagedFileTime) {
  // The level run saves the selected profile's own file together with the copy, so the
  // profile file written closest to the damaged copy is the one it mirrored.
  const data::SaveFolder files = folder();
  std::optional<data::ProfileIdentity> best;
  double bestGap = kSavedTogetherSeconds;
  for (ProfileType type : Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      const auto time = files.modificationTime(data::profileFileName(type, male));
      if (!time || !damagedFileTime) continue;
      const double gap = std::fabs(*time - *damagedFileTime);
      if (gap <= bestGap) {
        bestGap = gap;
        best = data::ProfileIdentity{type, male};
      }
    }
  bool damaged = false;
  std::optional<UserProfile> source;
  if (best) source = readProfileFile(data::profileFileName(best->type, best->male), best, damaged);
  if (!source) {
    engine().log().warning(
        "the selected profile could not be recovered; the player chooses a profile again");
    return;
  }
  engine().log().warning(selectedProfileSaveName + " recovered from " +
                         data::profileFileName(best->type, best->male));
  SetSelectedProfile(std::make_shared<UserProfile>(std::move(*source)));
  FirstPlay = false;
}

GameDataController::ProfileRef GameDataController::GetUserProfile(ProfileType profileType,
                                                                  bool isMale) {
  const std::string fileName = data::profileFileName(profileType, isMale);
  bool damaged = false;
  if (auto profile = readProfileFile(fileName, data::ProfileIdentity{profileType, isMale}, damaged))
    return std::make_shared<UserProfile>(std::move(*profile));
  if (damaged && selectionMade_ && SelectedProfile->ProfileType == profileType &&
      SelectedProfile->Male == isMale) {
    engine().log().warning(fileName + " recovered from " + selectedProfileSaveName);
    auto copy = std::make_shared<UserProfile>(*SelectedProfile);
    writeFile(fileName, data::encodeUserProfile(*copy));
    return copy;
  }
  return SetUserProfile(std::make_shared<UserProfile>(newProfile(profileType, isMale)));
}

GameDataController::ProfileRef GameDataController::SetUserProfile(ProfileRef profile) {
  if (selectionMade_ && SelectedProfile->isSameProfileAs(*profile)) SetSelectedProfile(profile);
  writeFile(data::profileFileName(profile->ProfileType, profile->Male),
            data::encodeUserProfile(*profile));
  return profile;
}

GameDataController::ProfileRef GameDataController::SetSelectedProfile(ProfileRef profile) {
  SelectedProfile = std::move(profile);
  selectionMade_ = true;
  writeFile(selectedProfileSaveName, data::encodeUserProfile(*SelectedProfile));
  return SelectedProfile;
}

void GameDataController::RemoveAllGame() {
  const data::SaveFolder files = folder();
  files.removeFile(selectedProfileSaveName);
  files.removeFile(data::kUserDataFile);
  for (ProfileType type : Helpers::kProfileTypes)
    for (bool male : {true, false}) files.removeFile(data::profileFileName(type, male));
}

void GameDataController::UnlockAllCharacters() {
  for (ProfileType type : Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      auto profile = GetUserProfile(type, male);
      profile->Locked = false;
      SetUserProfile(profile);
    }
}

void GameDataController::GoTo(int chapterIndex, int step) {
  SelectedProfile->LevelIndex = chapterIndex;
  SelectedProfile->ActiveStep = std::max(0, step);
  SetUserProfile(SelectedProfile);
  engine().log().info("debug jump: ActiveStep " + std::to_string(SelectedProfile->ActiveStep));
  engine().loadScene(data::kStartScene);
}

void GameDataController::GDPR_OnOpen() {
  UserData->IsGDPRCountry = true;
  SaveGame(UserData);
}

}  // namespace Vantorel::Managers
