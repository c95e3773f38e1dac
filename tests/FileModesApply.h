#pragma once
// Root reads and writes any file whatever its mode. While one of these lives, file access on
// this thread obeys the mode bits as any user's does (the capabilities that override them
// are dropped, then given back), so a test can make a file unreadable even as root.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

class FileModesApply {
 public:
  FileModesApply() {
    if (::syscall(SYS_capget, &header_, saved_) != 0)
      throw std::runtime_error("capget failed; cannot make file modes apply");
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      reduced[cap / 32].effective &= ~(1u << (cap % 32));
    if (::syscall(SYS_capset, &header_, reduced) != 0)
      throw std::runtime_error("capset failed; cannot make file modes apply");
  }
  ~FileModesApply() { ::syscall(SYS_capset, &header_, saved_); }
  FileModesApply(const FileModesApply&) = delete;
  FileModesApply& operator=(const FileModesApply&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

}  // namespace testing_support
