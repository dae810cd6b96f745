// The numerology report: the person, the rows and columns of the square, and the texts of
// the life number and of each digit's count, written into a report sink (the texts window's
// document, fonts 2..6).
#pragma once

#include <QString>

#include "engine/Numerology.h"

namespace orvelan {

class NumerologyTexts;
class ReportSink;

struct NumerologyReportInput {
    QString name;
    QString birthDate;
    Numerology values;
};

void BuildNumerologyReport(ReportSink& sink, const NumerologyReportInput& input, const NumerologyTexts& texts);

}  // namespace orvelan
