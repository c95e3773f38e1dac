/*
 * Builds JSON from saved records, in this direction only. The profile's overload passes its three
 * optional lists through one helper, which calls the score overload for score entries.
 */
#include "data/RecordJson.h"

namespace data {

using nlohmann::json;

json toJson(const Vantorel::Models::UserData& r) {
  return json{{"KeyCount", r.KeyCount},
              {"MoneyAmount", r.MoneyAmount},
              {"InAppReviewCompleted", r.InAppReviewCompleted},
              {"SoundOff", r.SoundOff},
              {"HapticOff", r.HapticOff},
              {"IsGDPRCountry", r.IsGDPRCountry}};
}

json toJson(const Vantorel::Models::PersonalityScore& r) {
  return json{{"PersonalityType", Vantorel::Helpers::toString(r.PersonalityType)},
              {"Score", r.Score},
              {"TempScore", r.TempScore}};
}

json toJson(const Vantorel::Models::UserProfile& r) {
  auto list = [](const auto& optionalList) {
    // An absent list becomes null while an empty one becomes [], so the two stay distinct in the
    // output.
    if (!optionalList) return json(nullptr);
    json out = json::array();
    for (const auto& item : *optionalList) {
      // Decided at compile time, because no toJson overload here takes a string.
      if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>) {
        out.push_back(item);
      } else {
        out.push_back(toJson(item));
      }
    }
    return out;
  };
  json out;
  out["Locked"] = r.Locked;
  out["LevelIndex"] = r.LevelIndex;
  out["ActiveStep"] = r.ActiveStep;
  out["Male"] = r.Male;
  out["ProfileType"] = Vantorel::Helpers::toString(r.ProfileType);
  out["PersonalityScores"] = list(r.PersonalityScores);
  out["CharacterItems"] = list(r.CharacterItems);
  // The key repeats the spelling of the record's field, which the save schema uses too.
  out["PersonlityAwards"] = list(r.PersonlityAwards);
  return out;
}

}  // namespace data
