#include "app/desktop/Desktop.h"

#include <iostream>

namespace app {

int runDesktop(const Options&) {
  std::cerr << "hallpass: the desktop front end is not built yet\n";
  return 1;
}

int runScreenshot(const Options&) { return runDesktop({}); }

}  // namespace app
