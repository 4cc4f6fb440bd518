#include "engine/random_source.h"

#include <atomic>
#include <chrono>
#include <exception>

namespace tessarin {

namespace {

// The splitmix64 finaliser: spreads every input bit over the whole word.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint64_t deviceBits() {
  // Opening the device is the slow part; one per thread is enough. Without a device
  // the clock and the counter still give a fresh seed.
  try {
    thread_local std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::uint64_t freshSeed() {
  static std::atomic<std::uint64_t> calls{0};
  const auto clock = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return mix(clock ^ mix(deviceBits() ^ mix(calls.fetch_add(1, std::memory_order_relaxed))));
}

}  // namespace tessarin
