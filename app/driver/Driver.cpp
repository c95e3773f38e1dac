#include "app/driver/Driver.h"

#include <ostream>

namespace app {

int runHeadless(const Options&, std::istream&, std::ostream&, std::ostream& err) {
  err << "hallpass: the headless driver is not built yet\n";
  return 1;
}

}  // namespace app
