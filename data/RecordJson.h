#pragma once
// Saved records as JSON with their field names, enumerations as member names; absent lists
// are null. The save tools and the driver's snapshots show records this way.
#include <nlohmann/json.hpp>

#include "data/UserData.h"
#include "data/UserProfile.h"

namespace data {

nlohmann::json toJson(const Vantorel::Models::UserData& record);
nlohmann::json toJson(const Vantorel::Models::UserProfile& record);
nlohmann::json toJson(const Vantorel::Models::PersonalityScore& record);

}  // namespace data
