#pragma once

class QLabel;

namespace tessarin {

// Sizes a label of one line of plain text (no frame, margin or indent) to its text, as the
// toolkit's own size hint would, with one measurement of the text instead of the hint's three.
void fitToText(QLabel& label);

}  // namespace tessarin
