#pragma once
// Uniform single-precision random values in [0, 1) for the question generator.

#include <cstdint>
#include <random>

namespace tessarin {

// A fresh seed from the clock, mixed with the system's random device and a call counter,
// so two calls within one clock tick still differ.
std::uint64_t freshSeed();

// Yields uniform single-precision values r with 0 <= r < 1.
class UniformSingle {
 public:
  explicit UniformSingle(std::uint64_t seed) : engine_(seed) {}

  float next() { return fromBits(engine_()); }

  // Maps 64 random bits to [0, 1): the top 24 bits become the float's whole mantissa,
  // so the largest value is 1 - 2^-24 and 1.0 never occurs.
  static float fromBits(std::uint64_t bits) { return static_cast<float>(bits >> 40) * 0x1p-24f; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tessarin
