#pragma once

#include <QColor>

// The colours both question lists share, the stage's and the results': the list around the
// blocks, a block, the quotient or answer cell, and the frame lines.
namespace tessarin::blockColours {

inline const QColor list{0x97, 0xBC, 0xEE};
inline const QColor block{0xD7, 0xE5, 0xF8};
inline const QColor answerCell{0x83, 0xAB, 0xE3};
inline const QColor darkLine{0x80, 0x80, 0x80};
inline const QColor lightLine{0xE0, 0xE0, 0xE0};

}  // namespace tessarin::blockColours
