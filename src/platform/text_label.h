#pragma once

class QLabel;
class QPushButton;

namespace tessarin {

// Sizes a label of one line of plain text (no frame, margin or indent) to its text, as the
// toolkit's own size hint would, with one measurement of the text instead of the hint's three.
void fitToText(QLabel& label);

// Gives a button of fixed width its parent's font, smaller where the caption (a longer word of
// another language) is wider than the room the style leaves it; the font itself where it fits.
void fitCaption(QPushButton& button);

}  // namespace tessarin
