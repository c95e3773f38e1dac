#include "app/tools/SaveTool.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/core/GameSetup.h"
#include "data/RecordJson.h"
#include "data/SaveCodec.h"
#include "data/SaveFileNames.h"
#include "data/SaveFolder.h"

namespace app {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The record in the bytes as JSON, decoded as the file's name suggests first; throws the
// fault of that first reading when neither kind of record fits.
nlohmann::json decodeAny(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const bool userDataFirst = endsWith(name, "userdata.save");
  auto asUserData = [&] { return data::toJson(data::decodeUserData(bytes.data(), bytes.size())); };
  auto asProfile = [&] {
    return data::toJson(data::decodeUserProfile(bytes.data(), bytes.size()));
  };
  try {
    return userDataFirst ? asUserData() : asProfile();
  } catch (const data::SaveFormatError&) {
    try {
      return userDataFirst ? asProfile() : asUserData();
    } catch (const data::SaveFormatError&) {
    }
    throw;
  }
}

int dump(const std::string& file, std::ostream& out, std::ostream& err) {
  const auto slash = file.find_last_of('/');
  const data::SaveFolder folder(slash == std::string::npos ? "." : file.substr(0, slash));
  const std::string name = slash == std::string::npos ? "/" + file : file.substr(slash);
  const auto read = folder.read(name);
  if (read.status != data::SaveFolder::ReadResult::Status::Read) {
    err << "hallpass save dump: "
        << (read.status == data::SaveFolder::ReadResult::Status::Missing ? file + ": no such file"
                                                                         : read.error)
        << "\n";
    return 1;
  }
  try {
    out << decodeAny(name, read.bytes).dump(2) << "\n";
    return 0;
  } catch (const data::SaveFormatError& fault) {
    err << "hallpass save dump: " << file << " is damaged: " << fault.what() << "\n";
    return 1;
  }
}

int check(const std::string& dir, std::ostream& out) {
  const data::SaveFolder folder(dir);
  std::vector<std::string> names = {data::kUserDataFile, data::kSelectedProfileFile};
  for (auto type : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) names.push_back(data::profileFileName(type, male));
  bool damaged = false;
  out << "save folder " << dir << "\n";
  for (const std::string& name : names) {
    const auto read = folder.read(name);
    std::string verdict;
    if (read.status == data::SaveFolder::ReadResult::Status::Missing) {
      verdict = "missing";
    } else if (read.status != data::SaveFolder::ReadResult::Status::Read) {
      verdict = "damaged: " + read.error;
      damaged = true;
    } else {
      try {
        decodeAny(name, read.bytes);
        verdict = "valid";
      } catch (const data::SaveFormatError& fault) {
        verdict = std::string("damaged: ") + fault.what();
        damaged = true;
      }
    }
    out << name.substr(1) << ": " << verdict << "\n";
  }
  return damaged ? 1 : 0;
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 2 && args[0] == "dump") return dump(args[1], out, err);
  if (!args.empty() && args.size() <= 2 && args[0] == "check")
    return check(args.size() == 2 ? args[1] : defaultSaveDir(), out);
  err << "usage: hallpass save dump FILE\n       hallpass save check [DIR]\n";
  return 2;
}

}  // namespace app
