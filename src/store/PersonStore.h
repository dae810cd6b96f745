// Persons and their events (tables Osoby and Event): reading and writing them, the names of
// the persons lists, and the zone of a birth or an event from the state of its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/NameRow.h"
#include "store/Person.h"

namespace orvelan {

class Database;
class ZoneTable;

class PersonStore {
public:
    explicit PersonStore(Database& personal) : db_(personal) {}

    // All persons ordered by name, or those whose name contains the text (without regard to
    // letter case).
    std::vector<Person> Persons(const std::string& contains = std::string()) const;
    // (ID, Jmeno) of the same persons in the same order.
    std::vector<NameRow> Names(const std::string& contains = std::string()) const;
    // The number of persons in the table, whatever a list shows of them.
    std::size_t Count() const;
    // Whether a person of this name exists, letter case aside.
    bool NameExists(const std::string& jmeno) const;
    // True when some person has the place as birthplace.
    bool AnyBornAt(std::int64_t misto) const;
    // The first person (in name order) whose name begins with the text.
    std::optional<Person> FirstStartingWith(const std::string& prefix) const;
    std::optional<Person> Find(std::int64_t id) const;
    // The persons born on a month and day of any year, ordered by name.
    std::vector<Person> BornOn(int month, int day) const;

    // Writes every column but Pobyt, which only the transit workspace sets; returns the new ID.
    std::int64_t Insert(const Person& p);
    void Update(const Person& p);
    // Writes the birth data (Jmeno, Sex, Datum, Necas, Misto, Zona) into the person's row;
    // the residence, the contact data and the note stay.
    void UpdateBirthData(const Person& p);
    // Deletes the person and every event of the person, and nothing else.
    void Remove(std::int64_t id);

    // The person's events ordered by date.
    std::vector<PersonEvent> Events(std::int64_t osoba) const;
    // The first event of the person whose title begins with the text.
    std::optional<PersonEvent> FirstEventStartingWith(std::int64_t osoba,
                                                      const std::string& prefix) const;
    // Insert and Update write Osoba, Nazev, Datum, Misto and Pozn; Zona and Necas belong to
    // the transit workspace and are left as they are (a new event gets the table defaults).
    std::int64_t InsertEvent(const PersonEvent& e);
    void UpdateEvent(const PersonEvent& e);
    void RemoveEvent(std::int64_t id);
    // The transit workspace's writes: an event with its zone (Osoba, Nazev, Datum, Misto,
    // Zona; the note stays), and a person's residence (Pobyt, 0 = none).
    std::int64_t InsertTransitEvent(const PersonEvent& e);
    void UpdateTransitEvent(const PersonEvent& e);
    void SetResidence(std::int64_t person, std::int64_t misto);
    std::optional<PersonEvent> FindEvent(std::int64_t id) const;

    // The state (Mista.Stat) of a place, as PlaceStore::StateOf; none for a missing place.
    std::optional<int> StateOfPlace(std::int64_t misto) const;
    // The zone of local civil time `datum` at the place: ZoneOffset of the place's state;
    // none for a missing place.
    std::optional<double> ZoneAt(const ZoneTable& zones, std::int64_t misto, double datum) const;

private:
    Database& db_;
};

}  // namespace orvelan
