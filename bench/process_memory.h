#pragma once
// The process's resident memory as the kernel counts it, for the benchmarks.

#include <cstdlib>
#include <fstream>
#include <string>

namespace tessarin::bench {

// A field of /proc/self/status in kB, as MB.
inline double statusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::strtod(line.c_str() + std::string(field).size(), nullptr) / 1024.0;
  }
  return 0.0;
}
// Resident memory now and at its peak since the last resetPeak(), in MB.
inline double residentMegabytes() { return statusMegabytes("VmRSS:"); }
inline double peakMegabytes() { return statusMegabytes("VmHWM:"); }
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace tessarin::bench
