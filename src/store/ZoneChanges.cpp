#include "store/ZoneChanges.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "store/ZoneDateText.h"
#include "store/ZoneEuRule.h"

namespace orvelan {

ZoneChanges::YearCheck ZoneChanges::CheckYear(const TimeChange& c, double zona) {
    switch (c.typ) {
        case TimeChange::Kind::WholeYear:
            return c.standard == zona ? YearCheck::WholeYearIsStandard : YearCheck::Ok;
        case TimeChange::Kind::OnePeriod:
        case TimeChange::Kind::TwoPeriods:
            break;
    }
    if (!(c.start1 < c.stop1)) return YearCheck::FirstStartNotBeforeStop;
    if (c.posun1 == zona) return YearCheck::FirstIsStandard;
    if (c.typ == TimeChange::Kind::OnePeriod) return YearCheck::Ok;
    if (!(c.start2 < c.stop2)) return YearCheck::SecondStartNotBeforeStop;
    if (c.posun2 == zona) return YearCheck::SecondIsStandard;
    const auto inside = [&](double t) { return c.start1 < t && t < c.stop1; };
    if (inside(c.start2) || inside(c.stop2)) return YearCheck::SecondInsideFirst;
    return YearCheck::Ok;
}

bool ZoneChanges::StateOffsetAllowed(double zona, bool euRule) {
    return euRule ? (zona >= -1.0 && zona <= 13.0) : zona <= 13.0;
}

double ZoneChanges::OffsetFromHoursMinutes(int hours, int minutes) {
    return hours >= 0 ? hours + minutes / 60.0 : hours - minutes / 60.0;
}

void ZoneChanges::HoursMinutesOfOffset(double offset, int& hours, int& minutes) {
    hours = static_cast<int>(offset);
    // A small allowance so that 5.5 read back from a real gives 30 minutes, not 29.
    minutes = static_cast<int>(std::fabs(offset - hours) * 60.0 + 1e-7);
}

double ZoneChanges::ClampToYear(double civil, int year) {
    const double timeOfDay = civil - std::floor(civil);
    const double first = EncodeCivil(year, 1, 1);
    const double last = EncodeCivil(year, 12, 31);
    if (civil >= last + 1.0) return last + timeOfDay;
    if (civil < first) return first + timeOfDay;
    return civil;
}

double ZoneChanges::ZonaOf(int stat) {
    Statement s = db_.Prepare("SELECT Zona FROM Stat WHERE ID = ?");
    s.Bind(1, stat);
    return s.Step() ? s.ColumnDouble(0) : 0.0;
}

void ZoneChanges::SaveYear(const TimeChange& c) {
    Statement s = db_.Prepare(
        "INSERT OR REPLACE INTO LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, "
        "Stop2, Posun2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const int typ = static_cast<int>(c.typ);
    const double standard = c.typ == TimeChange::Kind::WholeYear ? c.standard : ZonaOf(c.stat);
    const auto text = [](bool used, double t) {
        return used ? std::optional<std::string>(DateTextFromCivil(t)) : std::nullopt;
    };
    const auto value = [](bool used, double v) { return used ? std::optional<double>(v) : std::nullopt; };
    const bool one = typ >= 1, two = typ == 2;
    s.BindAll(c.stat, c.rok, typ, standard, text(one, c.start1), text(one, c.stop1),
              value(one, c.posun1), text(two, c.start2), text(two, c.stop2), value(two, c.posun2));
    s.Run();
}

void ZoneChanges::DeleteYear(int stat, int rok) {
    db_.Prepare("DELETE FROM LC WHERE Stat = ? AND Rok = ?").BindAll(stat, rok).Run();
}

int ZoneChanges::ApplyEuRuleToGroup(int year) {
    Transaction t(db_);
    Statement states = db_.Prepare("SELECT ID, Zona FROM Stat WHERE Skupina = 1 ORDER BY ID");
    int count = 0;
    while (states.Step()) {
        const double zona = states.ColumnDouble(1);
        const EuSummerTime eu = EuRule(year, zona);
        TimeChange c;
        c.stat = states.ColumnInt(0);
        c.rok = year;
        c.typ = TimeChange::Kind::OnePeriod;
        c.start1 = eu.start;
        c.stop1 = eu.stop;
        c.posun1 = eu.posun;
        SaveYear(c);
        ++count;
    }
    t.Commit();
    return count;
}

ZoneChanges::StateDeleteCheck ZoneChanges::CheckStateDelete(int stat) {
    Statement s = db_.Prepare("SELECT Lock FROM Stat WHERE ID = ?");
    s.Bind(1, stat);
    if (s.Step() && s.ColumnBool(0)) return StateDeleteCheck::Locked;
    Statement used = db_.Prepare("SELECT 1 FROM Mista WHERE Stat = ? LIMIT 1");
    used.Bind(1, stat);
    if (used.Step()) return StateDeleteCheck::UsedByPlace;
    return StateDeleteCheck::Ok;
}

}  // namespace orvelan
