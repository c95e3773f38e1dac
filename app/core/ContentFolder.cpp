/*
 * Picks the content folder: the one set in the options, else one found near the executable, else
 * the source tree's.
 */
#include "app/core/ContentFolder.h"

#include <system_error>

#include "app/core/Options.h"

namespace app {

namespace fs = std::filesystem;

fs::path findShippedContent(const fs::path& executable) {
  if (!executable.empty()) {
    const fs::path dir = executable.parent_path();
    // The folder beside the executable wins over the installed one.
    for (const fs::path& candidate : {dir / "content", dir / ".." / HALLPASS_INSTALL_CONTENT_DIR}) {
      // The overload with an error code doesn't throw, so an unreadable candidate is just passed
      // over.
      std::error_code ignored;
      if (fs::is_regular_file(candidate / "catalog.json", ignored))
        return candidate.lexically_normal();
    }
  }
  return HALLPASS_SOURCE_CONTENT_DIR;
}

std::string shippedContentDir() {
  std::error_code error;
  // Linux names the running executable here; elsewhere the source tree's pack is used.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  // An empty path skips the search.
  return findShippedContent(error ? fs::path() : self).string();
}

std::string contentDirFor(const Options& options) {
  return options.contentDir.empty() ? shippedContentDir() : options.contentDir;
}

}  // namespace app
