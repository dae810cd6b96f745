// A person (table Osoby) and an event in a person's life (table Event) of "personal.dbm".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvelan {

struct Person {
    std::int64_t id = 0;
    std::string jmeno;
    int sex = 0;          // 0 female, 1 male, 2 unknown
    double datum = 0.0;   // local civil time of birth (civil day count)
    bool necas = false;   // time of birth unknown
    std::int64_t misto = 0;  // birthplace Mista.ID
    double zona = 0.0;    // zone used when the person was saved, hours east
    std::int64_t pobyt = 0;  // residence Mista.ID, 0 = none
    std::string adresa, ulice, mesto, psc, kraj, stat, mail, web, tel;
    std::vector<std::uint8_t> poznRtf;  // the formatted note
};

struct PersonEvent {
    std::int64_t id = 0;
    std::int64_t osoba = 0;
    std::string nazev;
    double datum = 0.0;   // local civil time
    std::int64_t misto = 0;
    double zona = 0.0;
    bool necas = false;
    std::string pozn;
};

}  // namespace orvelan
