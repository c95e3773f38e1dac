#pragma once
// Repairs of a profile read from a file whose values break the records' invariants; each
// repair is described so the store can log it.
#include <optional>
#include <string>
#include <vector>

#include "data/UserProfile.h"

namespace data {

struct ProfileIdentity {
  Vantorel::Helpers::ProfileType type;
  bool male;
};

// Makes the profile whole: LevelIndex at least 0; exactly one score entry per type (the
// first of a repeated type is kept, a missing one comes back with its starting value, an
// entry of an unknown type goes); a ProfileType that is no member, or an identity that
// differs from the file's, becomes the file's. Returns what was repaired; empty if nothing.
std::vector<std::string> repairProfileInvariants(
    Vantorel::Models::UserProfile& profile, const std::optional<ProfileIdentity>& fileIdentity);

}  // namespace data
