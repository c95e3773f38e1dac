// libFuzzer target: any bytes given to the save-file decoders either decode, and then
// encode and decode again to the same record, or raise SaveFormatError; never a crash, a
// leak, undefined behaviour or another exception. scripts/fuzz.sh builds and runs it.
#include <cstdint>
#include <cstdlib>

#include "data/SaveCodec.h"

namespace {

template <class Record, class Decode, class Encode>
void roundTrip(const std::uint8_t* bytes, std::size_t size, Decode decode, Encode encode) {
  Record record;
  try {
    record = decode(bytes, size);
  } catch (const data::SaveFormatError&) {
    return;
  }
  const auto again = encode(record);
  if (!(decode(again.data(), again.size()) == record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  roundTrip<Vantorel::Models::UserData>(bytes, size, data::decodeUserData, data::encodeUserData);
  roundTrip<Vantorel::Models::UserProfile>(bytes, size, data::decodeUserProfile,
                                           data::encodeUserProfile);
  return 0;
}
