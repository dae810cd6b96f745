#include "store/PlaceStore.h"

#include <cmath>

#include "store/Database.h"

namespace orvelan {

PlaceStore::Check PlaceStore::CheckPlace(const Place& p, int language) {
    const std::string& name = language == 1 ? p.nazevSK : language == 2 ? p.nazevEN : p.nazevCZ;
    if (name.find_first_not_of(' ') == std::string::npos) return Check::EmptyName;
    if (!(std::fabs(p.delka) <= 180.0)) return Check::LongitudeOutOfRange;
    if (!(std::fabs(p.sirka) <= 90.0)) return Check::LatitudeOutOfRange;
    return Check::Ok;
}

bool PlaceStore::MarkerShown(double sirka, double delka) {
    return std::fabs(sirka) < 90.0 && std::fabs(delka) < 180.0;
}

double PlaceStore::WithSign(double value, bool nonNegative) {
    if (nonNegative) return std::signbit(value) ? -value : value;
    return std::signbit(value) ? value : -value;
}

std::optional<Place> PlaceStore::Find(std::int64_t id) const {
    Statement s = db_.Prepare(
        "SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat FROM Mista WHERE ID = ?");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    Place p;
    p.id = s.ColumnInt64(0);
    p.nazevCZ = s.ColumnText(1);
    p.nazevSK = s.ColumnText(2);
    p.nazevEN = s.ColumnText(3);
    p.sirka = s.ColumnDouble(4);
    p.delka = s.ColumnDouble(5);
    p.stat = s.ColumnInt(6);
    return p;
}

std::int64_t PlaceStore::InsertNew(const std::string& name, double sirka, double delka, int stat) {
    Statement s = db_.Prepare(
        "INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)");
    s.BindAll(name, name, name, sirka, delka, stat);
    s.Run();
    return db_.LastInsertRowId();
}

void PlaceStore::Update(const Place& p) {
    Statement s = db_.Prepare(
        "UPDATE Mista SET NazevCZ = ?, NazevSK = ?, NazevEN = ?, Sirka = ?, Delka = ?, Stat = ? "
        "WHERE ID = ?");
    s.BindAll(p.nazevCZ, p.nazevSK, p.nazevEN, p.sirka, p.delka, p.stat, p.id);
    s.Run();
}

bool PlaceStore::IsBirthplace(std::int64_t id) const {
    Statement s = db_.Prepare("SELECT 1 FROM Osoby WHERE Misto = ? LIMIT 1");
    s.Bind(1, id);
    return s.Step();
}

bool PlaceStore::Remove(std::int64_t id) {
    if (IsBirthplace(id)) return false;
    db_.Prepare("DELETE FROM Mista WHERE ID = ?").Bind(1, id).Run();
    return true;
}

}  // namespace orvelan
