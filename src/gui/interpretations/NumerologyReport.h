// The numerology report: the person, the rows and columns of the square, and the texts of
// the life number and of each digit's count, written into a rich-text document with the
// document fonts of the settings ("Font2" .. "Font6").
#pragma once

#include <QString>

#include "engine/Numerology.h"

class QTextDocument;

namespace orvelan {

class NumerologyTexts;

struct NumerologyReportInput {
    QString name;
    QString birthDate;
    Numerology values;
};

void BuildNumerologyReport(QTextDocument& document, const NumerologyReportInput& input, const NumerologyTexts& texts);

}  // namespace orvelan
