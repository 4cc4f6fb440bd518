#pragma once

#include <QCursor>

namespace tessarin {

// The pointing hand shown over everything that can be clicked.
QCursor handPointer();

}  // namespace tessarin
