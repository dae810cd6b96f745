// The rows of personal.dbm that the workspaces read and write: places with their states,
// persons and their events. Names are searched through bound patterns only; the only names
// in the SQL text are the language columns of LanguageColumns.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/NameListModel.h"
#include "store/LanguageColumns.h"

namespace orvelan {

class Database;

struct PlaceRow {
    int ID = 0;
    std::string Nazev;  // in the current language
    double Sirka = 0.0;
    double Delka = 0.0;
    int Stat = 0;
};

struct PersonRow {
    int ID = 0;
    std::string Jmeno;
    int Sex = 2;
    double Datum = 0.0;  // local civil moment
    bool Necas = false;
    int Misto = 0;
    double Zona = 0.0;
    int Pobyt = 0;
};

class WorkspaceTables {
public:
    explicit WorkspaceTables(Database& personal) : db_(personal) {}

    void SetLanguage(const LanguageColumns& columns) { columns_ = columns; }

    // Places ordered by their name in the current language (the language's own alphabet);
    // with a filter only those whose name contains it, letter case aside.
    std::vector<NamedRow> Places(const QString& filter) const;
    std::optional<PlaceRow> Place(int id) const;
    // The state's name in the current language; empty for an unknown state.
    std::string StateName(int stat) const;

    // Persons ordered by name, filtered the same way.
    std::vector<NamedRow> Persons(const QString& filter) const;
    std::optional<PersonRow> Person(int id) const;
    // Whether a person of this name exists, letter case aside.
    bool PersonNameExists(const std::string& name) const;
    // Inserts a person (ID ignored) and returns the new ID.
    int InsertPerson(const PersonRow& person);
    // Writes Jmeno, Sex, Datum, Misto, Zona and Necas of the person's row.
    void UpdatePerson(const PersonRow& person);
    // Deletes the person and every event of the person, together.
    void DeletePersonWithEvents(int id);
    int EventCount(int person) const;

    // Display masks of table Zobraz: rows 0..5 the object masks of slots 0..5, rows 6..11
    // their aspect masks; a missing or empty row gives the default mask.
    std::array<std::string, 12> DisplayMasks() const;

private:
    std::vector<NamedRow> Names(const std::string& table, const std::string& column, const QString& filter) const;

    Database& db_;
    LanguageColumns columns_ = LanguageColumns::For(language::Czech);
};

}  // namespace orvelan
