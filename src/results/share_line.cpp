/*
 * Builds the shared line from the stage name, the question type's list text, scoreText's score,
 * the right answers out of kQuestionsPerStage and the used time. The parts are joined by a middle
 * dot.
 */
#include "results/share_line.h"

#include "facts/drill_facts.h"
#include "results/score_grid.h"

namespace tessarin {

QString shareLine(const StageName& name, const StageScore& scored, NumberFormat format) {
  const QString separator = QStringLiteral(" \u00B7 ");
  QString stage;
  if (!name.dailyDate.isEmpty())
    stage = QStringLiteral("daily ") + name.dailyDate;
  else if (!name.code.isEmpty())
    stage = name.code;
  else
    stage = QStringLiteral("practice");
  // at() throws std::out_of_range for a questionType outside the list.
  const std::string_view type = questionTypeTexts.at(static_cast<std::size_t>(name.questionType));
  return QStringLiteral("Tessarin ") + stage + separator +
         QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) + separator +
         scoreText(scored.score, format) + separator +
         QStringLiteral("%1 / %2").arg(scored.correct()).arg(kQuestionsPerStage) + separator +
         QString::fromStdString(formatFixed(scored.usedTime, 2, format)) + QStringLiteral(" s");
}

}  // namespace tessarin
