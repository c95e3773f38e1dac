/*
 * Turns the raw bytes a SaveFolder returns into records with a verdict on their state, and derives
 * from those verdicts how a selected-profile copy relates to its profile's own file. Both file
 * readers go through readRecord, which maps read statuses and decoding failures to a FileState;
 * the profile reader then mends the decoded record. Nothing here writes to the folder, so acting
 * on a verdict is left to the caller.
 */
#include "data/SaveFileReader.h"

#include <cmath>

#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"

namespace data {

using Vantorel::Models::UserData;
using Vantorel::Models::UserProfile;

namespace {

// A profile file and the copy saved right after it carry times this close.
constexpr double kSavedTogetherSeconds = 2.0;

// Decode takes a pointer and a size and throws SaveFormatError for bytes it cannot accept; any
// other exception passes through to the caller.
template <class Record, class Decode>
FileRead<Record> readRecord(const SaveFolder& folder, std::string_view fileName, Decode decode) {
  using Status = SaveFolder::ReadResult::Status;
  const auto read = folder.read(fileName);
  FileRead<Record> result;
  switch (read.status) {
    case Status::Missing:
      // A fresh FileRead already says Missing and holds no record.
      return result;
    case Status::Damaged:
      result.state = FileState::Damaged;
      result.fault = read.error;
      return result;
    case Status::Unreadable:
      result.state = FileState::Unreadable;
      result.fault = read.error;
      return result;
    case Status::Read:
      break;
  }
  try {
    result.record = decode(read.bytes.data(), read.bytes.size());
    result.state = FileState::Sound;
  } catch (const SaveFormatError& fault) {
    result.state = FileState::Damaged;
    result.fault = fault.what();
  }
  return result;
}

}  // namespace

FileRead<UserData> readUserDataFile(const SaveFolder& folder) {
  return readRecord<UserData>(folder, kUserDataFile, decodeUserData);
}

FileRead<UserProfile> readProfileFile(const SaveFolder& folder, std::string_view fileName) {
  auto result = readRecord<UserProfile>(folder, fileName, decodeUserProfile);
  if (result.record) {
    result.repairs = repairProfileInvariants(*result.record, identityOfFile(fileName));
    if (!result.repairs.empty()) result.state = FileState::Repaired;
  }
  return result;
}

std::optional<ProfileIdentity> identityOfFile(std::string_view fileName) {
  // Builds each possible name and compares, so the name format is kept in profileFileName alone.
  for (auto type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false})
      if (profileFileName(type, male) == fileName) return ProfileIdentity{type, male};
  return std::nullopt;
}

Reconciliation reconcile(const UserProfile& copy, const FileRead<UserProfile>& own) {
  switch (own.state) {
    case FileState::Sound:
    case FileState::Repaired:
      // Both states come with a record, so it can be dereferenced unchecked; a repaired one is
      // compared as mended.
      return *own.record == copy ? Reconciliation::Agree : Reconciliation::OwnFileNewer;
    case FileState::Unreadable:
      return Reconciliation::CopyInMemory;
    case FileState::Missing:
    case FileState::Damaged:
      break;
  }
  return Reconciliation::OwnFromCopy;
}

std::optional<ProfileIdentity> profileSavedWith(const SaveFolder& folder,
                                                std::optional<double> copyTime) {
  if (!copyTime) return std::nullopt;
  std::optional<ProfileIdentity> best;
  double bestGap = kSavedTogetherSeconds;
  for (auto type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      const auto time = folder.modificationTime(profileFileName(type, male));
      if (!time) continue;
      const double gap = std::fabs(*time - *copyTime);
      // The limit shrinks with each match: gaps of 1.5 and then 0.4 seconds pick the second, while
      // 2.5 never qualifies. On equal gaps the later profile in the loop wins.
      if (gap <= bestGap) {
        bestGap = gap;
        best = ProfileIdentity{type, male};
      }
    }
  return best;
}

}  // namespace data
