#pragma once

#include "engine/number_format.h"

namespace tessarin {

// The user's number format, from the application's locale (the system's unless one was set):
// the decimal separator of every time and score the program writes or shows.
NumberFormat userNumberFormat();

}  // namespace tessarin
