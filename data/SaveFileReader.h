#pragma once
// The one reader of save files and the rules that follow from what it finds, shared by the
// game data store, which acts on them, and `hallpass save check`, which reports them, so the
// two never disagree about a file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ProfileRepair.h"
#include "data/SaveFolder.h"
#include "data/UserData.h"
#include "data/UserProfile.h"

namespace data {

enum class FileState {
  Missing,     // nothing under the name
  Sound,       // the record, as the game writes it
  Repaired,    // the record, with values mended on reading (the store writes it back)
  Damaged,     // no record of the kind the name promises (the store moves it aside)
  Unreadable,  // the system refuses its bytes (the store leaves it and never writes it)
};

template <class Record>
struct FileRead {
  FileState state = FileState::Missing;
  std::optional<Record> record;      // when Sound or Repaired
  std::vector<std::string> repairs;  // when Repaired: what was mended
  std::string fault;                 // when Damaged or Unreadable: why
};

FileRead<Vantorel::Models::UserData> readUserDataFile(const SaveFolder& folder);
// A profile file is held to the identity its name gives (identityOfFile); the
// selected-profile copy, which may hold any profile, to none.
FileRead<Vantorel::Models::UserProfile> readProfileFile(const SaveFolder& folder,
                                                        std::string_view fileName);

// The profile a profile file's name stands for; nullopt for any other name.
std::optional<ProfileIdentity> identityOfFile(std::string_view fileName);

// What becomes of a readable selected-profile copy, by how its profile's own file reads. A
// save writes the own file first and the copy only once that has succeeded, so where the two
// differ the own file is the newer.
enum class Reconciliation {
  Agree,         // both hold the same record
  OwnFileNewer,  // they differ: the own file's record is taken and the copy rewritten
  OwnFromCopy,   // the own file is missing or damaged: it is written again from the copy
  CopyInMemory,  // the own file is unreadable: the copy is played in memory, neither written
};
Reconciliation reconcile(const Vantorel::Models::UserProfile& copy,
                         const FileRead<Vantorel::Models::UserProfile>& own);

// For a selected-profile copy that cannot be read, changed at copyTime: the profile whose own
// file was saved with it (within two seconds, the nearest), if any.
std::optional<ProfileIdentity> profileSavedWith(const SaveFolder& folder,
                                                std::optional<double> copyTime);

}  // namespace data
