// The rows of personal.dbm that the workspaces read and write: places with their states,
// persons (through the person store) and the display masks. Names are searched through
// bound patterns only; the only names in the SQL text are the language columns of
// LanguageColumns.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/common/NameListModel.h"
#include "store/LanguageColumns.h"
#include "store/Person.h"

namespace orvelan {

class Database;
class PersonStore;

struct PlaceRow {
    int ID = 0;
    std::string Nazev;  // in the current language
    double Sirka = 0.0;
    double Delka = 0.0;
    int Stat = 0;
};

class WorkspaceTables {
public:
    explicit WorkspaceTables(Database& personal);
    ~WorkspaceTables();

    void SetLanguage(const LanguageColumns& columns);

    // Forgets the list of all places after a change of the places table.
    void PlacesChanged() { allPlacesRead_ = false; }
    // Places ordered by their name in the current language (the language's own alphabet);
    // with a filter only those whose name contains it, letter case aside. The whole list is
    // read once per language (every workspace shows it).
    std::vector<NamedRow> Places(const QString& filter) const;
    std::optional<PlaceRow> Place(int id) const;
    // The state's name in the current language; empty for an unknown state.
    std::string StateName(int stat) const;

    // Persons ordered by name, filtered the same way.
    std::vector<NamedRow> Persons(const QString& filter) const;
    std::optional<Person> FindPerson(int id) const;
    // Whether a person of this name exists, letter case aside.
    bool PersonNameExists(const std::string& name) const;
    // Inserts a person with the birth data of a chart and returns the new ID.
    int InsertPerson(const Person& person);
    // Writes the birth data (Jmeno, Sex, Datum, Misto, Zona, Necas) into the person's row;
    // the contact data and the note stay.
    void UpdateBirthData(const Person& person);
    // Deletes the person and every event of the person.
    void DeletePersonWithEvents(int id);

    // Display masks of table Zobraz: rows 0..5 the object masks of slots 0..5, rows 6..11
    // their aspect masks; a missing or empty row gives the default mask.
    std::array<std::string, 12> DisplayMasks() const;

private:
    Database& db_;
    std::unique_ptr<PersonStore> persons_;
    mutable std::vector<NamedRow> allPlaces_;
    mutable bool allPlacesRead_ = false;
    LanguageColumns columns_ = LanguageColumns::For(language::Czech);
};

}  // namespace orvelan
