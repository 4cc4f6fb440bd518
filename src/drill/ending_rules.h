#pragma once
// How a stage ends: the self-answer count of its two questions, which replies finish it, and the
// used time it records.

namespace tessarin {

// The number of one-second ticks after which a confirmation answers "No" itself: the stage time
// left (stage time less elapsed time in single precision, rounded to a whole number, halves to
// even), but at most 5. Zero or less when half a second or less is left: the box then waits.
int autoAnswerCount(int stageTime, float elapsed);

// The two questions a stage asks.
enum class Confirmation {
  GoBack,  // "Do you want to go back?"
  Finish,  // "Do you want to finish this stage?"
};

// What follows a reply.
enum class ReplyOutcome { StageGoesOn, Finish, Leave };

// The outcome of a reply: "Yes" to going back leaves the stage, any other reply to it lets the
// stage go on (even with the clock stopped at the stage time). "Yes" to finishing finishes; any
// other reply to it finishes only when the clock had started and has stopped at the stage time
// while the box was open, and lets the stage go on otherwise (also during the countdown).
ReplyOutcome replyOutcome(Confirmation question, bool yes, bool clockStarted, bool clockRunning);

// The used time recorded for a stage: the elapsed seconds rounded to hundredths (halves to even)
// in single precision, but never more than the stage time.
float usedTime(float elapsed, int stageTime);

}  // namespace tessarin
