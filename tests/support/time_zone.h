#pragma once
// Time zones for tests that must show a zone changes nothing: set TZ for the test and put the
// previous value back afterwards, and read an instant as the zone's local time.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tessarin::test {

class TimeZones {
 public:
  TimeZones() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  ~TimeZones() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeZones(const TimeZones&) = delete;
  TimeZones& operator=(const TimeZones&) = delete;

  // A POSIX zone rule ("CET-1CEST,M3.5.0,M10.5.0/3") needs no zone database on the machine.
  static void use(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  static std::tm local(std::int64_t instant) {
    const auto t = static_cast<std::time_t>(instant);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
  }

 private:
  std::optional<std::string> saved_;
};

}  // namespace tessarin::test
