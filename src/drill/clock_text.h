#pragma once
// The two texts the stage shows for a number of seconds.

#include <string>

namespace tessarin {

// The countdown number: the rightmost two characters of "0" followed by the number, so 3 gives
// "03", 10 gives "10", 60 gives "60" (100 or more shows only its last two digits).
std::string countdownText(int seconds);

// Minutes and seconds, each as two digits: the value is rounded to a whole second (halves to
// the even neighbour), so 0.4 gives "00:00", 59.5 gives "01:00", 150 gives "02:30" and 1410
// gives "23:30". A negative value gives "00:00".
std::string clockText(double seconds);

// The whole second the clock text of `seconds` shows (halves to even); 0 for a negative value.
long clockSecond(double seconds);

}  // namespace tessarin
