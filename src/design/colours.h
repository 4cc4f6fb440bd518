#pragma once
// The program's colours (its palette), by what they paint. Plain RGB values (Qt Gui's QRgb only), so the
// asset generator draws the template with the same colours the screens fill with.
#include <QRgb>

namespace tessarin::colours {

// Screens.
inline constexpr QRgb screen = 0xC5D6ED;          // every screen's background, the answer area, the settings panel
inline constexpr QRgb chrome = 0xD7E5F8;          // the frame's face: the clock area, a question block
inline constexpr QRgb headerTitle = 0x000080;     // "TESSARIN" in a screen's header
inline constexpr QRgb headerSubtitle = 0xFF0000;  // a screen's subtitle on the right of its header
inline constexpr QRgb startTitle = 0xC00000;      // "QUORVEL TESSARIN" and the settings panel's labels
inline constexpr QRgb addressShadow = 0xCFCFCF;   // the web address's shadow
inline constexpr QRgb clockText = 0x0B0367;       // the clock and the countdown

// The background window: its fill, and the gradient's four corners.
inline constexpr QRgb backgroundFill = 0xE0E0E0;
inline constexpr QRgb backgroundTopLeft = 0x500000;
inline constexpr QRgb backgroundTopRight = 0x005000;
inline constexpr QRgb backgroundBottomRight = 0x000050;
inline constexpr QRgb backgroundBottomLeft = 0x282800;

// Button captions.
inline constexpr QRgb captionNormal = 0x000000;
inline constexpr QRgb captionLit = 0x404000;  // hover and pressed

// Question lists (the stage's and the results').
inline constexpr QRgb list = 0x97BCEE;        // the list around the blocks; the answer grid's lines
inline constexpr QRgb block = chrome;         // a question block
inline constexpr QRgb answerCell = 0x83ABE3;  // the quotient or answer cell
inline constexpr QRgb darkLine = 0x808080;
inline constexpr QRgb lightLine = 0xE0E0E0;
inline constexpr QRgb listText = 0x404040;
inline constexpr QRgb currentText = 0x010101;        // the text of the current question
inline constexpr QRgb currentQuestion = 0xE5F980;    // the current question's block, a column marker
inline constexpr QRgb currentAnswerCell = 0xF7FFD8;  // the current question's answer cell
inline constexpr QRgb resultsAnswerCell = 0xE5EFFB;  // an answer cell on the results screen
inline constexpr QRgb wrongAnswer = headerSubtitle;  // a wrong answer and the score on the results screen

}  // namespace tessarin::colours
