/*
 * Looks up essential dignities by planet and sign in bit-set tables, and by degree in decan, face
 * and term tables. DignitiesOf takes the sign from the planet's `znameni` and the degree from its
 * `delka`, and fills one row. StrengthText turns that row into the `Sila` text through the phrase
 * source. ComputeDignities runs both for planets 1..10 of a slot and overwrites their previous
 * rows and texts.
 */
#include "engine/Dignities.h"

#include <cmath>
#include <initializer_list>

#include "engine/EngineState.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Signs: 1 Aries, 2 Taurus, 3 Gemini, 4 Cancer, 5 Leo, 6 Virgo, 7 Libra, 8 Scorpio,
// 9 Sagittarius, 10 Capricorn, 11 Aquarius, 12 Pisces. Planets: objects 1..10.
// A set of signs as bits 1..12.
constexpr unsigned Signs(std::initializer_list<int> signs) {
    // Bit s stands for sign s, so bit 0 is never set; e.g. Signs({3, 6}) is 0b1001000.
    unsigned bits = 0;
    for (int s : signs) bits |= 1u << s;
    return bits;
}

// Signs outside 1..12 test false before the shift, so no shift goes past bit 12.
bool In(int sign, unsigned set) { return sign >= 1 && sign <= 12 && (set >> sign & 1u); }

// These five tables are indexed by planet 1..10, each entry a sign set; entry 0 is unused.
constexpr unsigned kDomicile[11] = {0,           Signs({5}),     Signs({4}),     Signs({3, 6}),
                                    Signs({2, 7}), Signs({8, 1}), Signs({9, 12}), Signs({10, 11}),
                                    Signs({11}),  Signs({12}),    Signs({8})};
constexpr unsigned kExaltation[11] = {0,          Signs({1}),  Signs({2}), Signs({6}),    Signs({12}),
                                      Signs({10, 9}), Signs({4}), Signs({7}), Signs({8}), Signs({5, 9}),
                                      Signs({1, 12, 8})};
constexpr unsigned kDetriment[11] = {0,           Signs({11}),   Signs({10}),   Signs({9, 12}),
                                     Signs({8, 1}), Signs({7, 2}), Signs({3, 6}), Signs({4, 5}),
                                     Signs({5}),   Signs({6}),    Signs({2})};
constexpr unsigned kFall[11] = {0,          Signs({7}),  Signs({8}), Signs({12}), Signs({6}),   Signs({4}),
                                Signs({10}), Signs({1}), Signs({2}), Signs({11, 3}), Signs({7})};
constexpr unsigned kElement[11] = {0,               Signs({1, 5, 9}), Signs({4, 12}), Signs({3, 11}),
                                   Signs({2, 10}),  Signs({1, 5, 9}), Signs({1, 5, 9}), Signs({2, 10}),
                                   Signs({3, 11}),  Signs({4, 12}),  0};

// Indexed by sign 1..12, entry 0 unused; a 0 in kModern means the sign has no modern co-ruler.
constexpr int kTraditional[13] = {0, 5, 4, 3, 2, 1, 3, 4, 5, 6, 7, 7, 6};
constexpr int kModern[13] = {0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 8, 9};

// Decan rulers by whole tens of longitude.
constexpr int kDecanRuler[36] = {5, 1, 6, 4, 3, 7, 3, 4, 7, 2, 5, 6, 1, 6, 5, 3, 7, 4,
                                 4, 7, 3, 5, 6, 2, 6, 5, 1, 7, 4, 3, 7, 3, 4, 6, 2, 5};

// First face of planets 1..7 in the Chaldean order from 0° Aries (Mars, Sun, Venus, Mercury,
// Moon, Saturn, Jupiter), repeating every 70°.
constexpr int kFirstFace[8] = {-1, 10, 40, 30, 20, 0, 60, 50};

// Terms of Mercury, Venus, Mars, Jupiter, Saturn (objects 3..7) per sign, degrees within
// the sign, half-open [from, to). Jupiter and Saturn both hold Sagittarius 0–12.
struct Range {
    int from, to;
};
// Row 0 is empty so a sign indexes its row directly; the column is the planet minus Mercury.
constexpr Range kTerms[13][5] = {
    {},
    {{12, 20}, {6, 12}, {20, 25}, {0, 6}, {25, 30}},    // Aries
    {{8, 15}, {0, 8}, {27, 30}, {15, 22}, {22, 27}},    // Taurus
    {{0, 6}, {12, 17}, {17, 24}, {6, 12}, {24, 30}},    // Gemini
    {{13, 19}, {8, 13}, {0, 8}, {19, 26}, {26, 30}},    // Cancer
    {{18, 24}, {6, 11}, {24, 30}, {0, 6}, {11, 18}},    // Leo
    {{0, 6}, {6, 16}, {21, 28}, {16, 21}, {28, 30}},    // Virgo
    {{6, 14}, {21, 26}, {26, 30}, {14, 21}, {0, 6}},    // Libra
    {{12, 19}, {7, 12}, {0, 7}, {19, 24}, {24, 30}},    // Scorpio
    {{17, 21}, {12, 17}, {26, 30}, {0, 12}, {0, 12}},   // Sagittarius
    {{0, 7}, {12, 21}, {26, 30}, {7, 12}, {21, 26}},    // Capricorn
    {{0, 7}, {7, 13}, {20, 25}, {13, 20}, {25, 30}},    // Aquarius
    {{16, 19}, {0, 11}, {19, 28}, {11, 16}, {28, 30}},  // Pisces
};

// Accepts objects Sun..Pluto, the ten planets whose rows the tables hold.
bool ValidPlanet(int p) { return p >= obj::Sun && p <= obj::Pluto; }
bool ValidSign(int s) { return s >= 1 && s <= 12; }

// Only one 360 is taken off. A longitude still outside 0..360 after this fails every degree test
// below: the decan index leaves 0..35, no face starts there, and the sign leaves 1..12.
double Longitude360(double longitude) { return longitude >= 360.0 ? longitude - 360.0 : longitude; }

bool InRange(double x, double from, double to) { return x >= from && x < to; }

}  // namespace

int TraditionalRuler(int sign) { return ValidSign(sign) ? kTraditional[sign] : 0; }
int ModernRuler(int sign) { return ValidSign(sign) ? kModern[sign] : 0; }

bool HasDomicile(int p, int s) { return ValidPlanet(p) && In(s, kDomicile[p]); }
bool HasExaltation(int p, int s) { return ValidPlanet(p) && In(s, kExaltation[p]); }
bool HasDetriment(int p, int s) { return ValidPlanet(p) && In(s, kDetriment[p]); }
bool HasFall(int p, int s) { return ValidPlanet(p) && In(s, kFall[p]); }
bool HasElement(int p, int s) { return ValidPlanet(p) && In(s, kElement[p]); }

bool HoldsDecan(int p, double longitude) {
    if (!IsSet(longitude)) return false;
    const double l = Longitude360(longitude);
    if (p >= obj::Sun && p <= obj::Saturn) {
        // Example: 125.5 lies in decan 12, whose ruler is kDecanRuler[12].
        const int decan = static_cast<int>(std::floor(l / 10.0));
        return decan >= 0 && decan < 36 && kDecanRuler[decan] == p;
    }
    // The outer planets hold three fixed 10° arcs, each starting at a listed longitude.
    auto any = [l](std::initializer_list<int> starts) {
        for (int a : starts)
            if (InRange(l, a, a + 10)) return true;
        return false;
    };
    if (p == obj::Uranus) return any({80, 190, 300});
    if (p == obj::Neptune) return any({110, 220, 330});
    if (p == obj::Pluto) return any({0, 210, 250});
    return false;
}

bool HoldsFace(int p, double longitude) {
    if (!IsSet(longitude) || p < obj::Sun || p > obj::Saturn) return false;
    const double l = Longitude360(longitude);
    // Example: Mars (5) starts at 0 and holds 0, 70, 140, 210, 280 and 350 onward, so 355° is one
    // of its faces.
    for (int start = kFirstFace[p]; start < 360; start += 70)
        if (InRange(l, start, start + 10)) return true;
    return false;
}

bool HoldsTerm(int p, double longitude) {
    if (!IsSet(longitude) || p < obj::Mercury || p > obj::Saturn) return false;
    const double l = Longitude360(longitude);
    // The sign comes from the longitude here, not from the planet's `znameni`.
    const int sign = static_cast<int>(std::floor(l / 30.0)) + 1;
    if (!ValidSign(sign)) return false;
    const Range r = kTerms[sign][p - obj::Mercury];
    // Example: Jupiter at 45° is in sign 2 at 15° within it; column 3 of that row is [15, 22), so
    // it holds the term.
    return InRange(l - 30.0 * (sign - 1), r.from, r.to);
}

DignityRow DignitiesOf(const ChartData& chart, int p) {
    DignityRow row{};
    // Any object outside 1..10, or a planet without a sign or longitude, gets a row of zeros.
    if (!ValidPlanet(p)) return row;
    const PL& pl = chart.pl[p];
    const int s = pl.znameni;
    if (!ValidSign(s) || !IsSet(pl.delka)) return row;
    row[dignity::Domicile] = HasDomicile(p, s);
    row[dignity::Exaltation] = HasExaltation(p, s);
    row[dignity::Detriment] = HasDetriment(p, s);
    row[dignity::Fall] = HasFall(p, s);
    // Reception is looked for only when the planet is not in its own domicile.
    if (!row[dignity::Domicile]) {
        // Mutual reception: the ruler of the planet's sign stands in a sign the planet rules;
        // a successful test with the modern co-ruler replaces the traditional partner.
        for (int ruler : {TraditionalRuler(s), ModernRuler(s)}) {
            if (ruler == 0) continue;
            // An unassigned sign of the ruler fails HasDomicile, so it gives no reception.
            if (HasDomicile(p, chart.pl[ruler].znameni)) {
                row[dignity::Reception] = 1;
                row[dignity::ReceptionPartner] = static_cast<std::uint8_t>(ruler);
            }
        }
    }
    // Element, decan, face and term do not change the result of the reception test.
    row[dignity::Element] = HasElement(p, s);
    row[dignity::Decan] = HoldsDecan(p, pl.delka);
    row[dignity::Face] = HoldsFace(p, pl.delka);
    row[dignity::Term] = HoldsTerm(p, pl.delka);
    // Element and term are left out, so a planet holding only those still counts as peregrine.
    row[dignity::Peregrine] = !(row[dignity::Domicile] || row[dignity::Exaltation] || row[dignity::Detriment] ||
                                row[dignity::Fall] || row[dignity::Reception] || row[dignity::Decan] ||
                                row[dignity::Face]);
    return row;
}

std::string StrengthText(const DignityRow& row, const PhraseSource& phrases) {
    struct Part {
        int flag, phrase;
    };
    static constexpr Part kOrder[] = {{dignity::Domicile, 996}, {dignity::Reception, 997}, {dignity::Exaltation, 998},
                                      {dignity::Fall, 999},     {dignity::Detriment, 1000}, {dignity::Element, 1001},
                                      {dignity::Decan, 1002},   {dignity::Face, 1003},      {dignity::Term, 1004},
                                      {dignity::Peregrine, 1005}};
    // Each set flag adds its phrase and ", ".
    std::string text;
    for (const Part& part : kOrder) {
        if (!row[part.flag]) continue;
        text += phrases.Phrase(part.phrase);
        if (part.flag == dignity::Reception) {
            const int partner = row[dignity::ReceptionPartner];
            // Names of the planets are phrases 833..842.
            text += " " + (ValidPlanet(partner) ? phrases.Phrase(833 + partner - 1) : std::string());
        }
        text += ", ";
    }
    // Trim, then drop the final comma.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Example: domicile and element give "A, B, ", which is trimmed to "A, B," and then has its
    // final comma popped to give "A, B". An empty row stays empty.
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (!text.empty()) text.pop_back();
    return text;
}

void ComputeDignities(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    for (int p = obj::Sun; p <= obj::Pluto; ++p) {
        // `e.phrases` is dereferenced, so it must be set before this runs.
        chart.dignity[p] = DignitiesOf(chart, p);
        chart.pl[p].Sila = StrengthText(chart.dignity[p], *e.phrases);
    }
}

}  // namespace orvelan
