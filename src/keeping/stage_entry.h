#pragma once
// A finished stage as the journal keeps it, taken from the stage model and its scoring.

#include "drill/stage_model.h"
#include "engine/scoring.h"
#include "journal/stage_record.h"

namespace tessarin {

// The record of the stage the model has just finished, scored by `scored` (which has normalised
// every answer in the stage document), recorded at `recordedAt`, which came about as `origin`
// says (whoever started the stage knows). Which questions are right, and how many, is what
// scoring found. The record's code is the model's stageCode(), except for a practice stage,
// whose questions come from the journal and no code names: its code is empty.
StageRecord stageEntry(const StageModel& model, const StageScore& scored, LocalDateTime recordedAt, StageOrigin origin);

}  // namespace tessarin
