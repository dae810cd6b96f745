/*
 * Formats civil moments for the time tools in the interface language and gives that language's
 * locale.
 */
#include "gui/tools/ToolText.h"

#include "gui/common/CivilTime.h"
#include "gui/common/UiContext.h"

namespace orvelan {

QString CivilText(double civil, bool withTime) {
    return CivilTime::ToDateTime(civil).toString(CivilTime::DisplayFormat(UiContext::Language(), withTime));
}

QLocale ToolLocale() {
    switch (UiContext::Language()) {
    // Language 0 is Czech, 1 Slovak, any other value English.
    case 0: return QLocale(QLocale::Czech, QLocale::Czechia);
    case 1: return QLocale(QLocale::Slovak, QLocale::Slovakia);
    default: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    }
}

}  // namespace orvelan
