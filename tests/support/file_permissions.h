#pragma once
// File permissions that bind a test process even when it runs as root.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessarin::test {

// Makes file permissions bind this process even when it runs as root, by giving up the
// capabilities that override them. It cannot be undone: call it in a child
// process, or at the start of a test program whose every test wants it.
inline bool obeyFilePermissions() {
  if (::geteuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    data[capability / 32].effective &= ~(1u << (capability % 32));
    data[capability / 32].permitted &= ~(1u << (capability % 32));
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace tessarin::test
