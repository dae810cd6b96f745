// The key of an interpretation text: kind, first object with sign and house, aspect, second
// object with sign and house. Objects are object codes (ObjectSymbolIndex: 1..364, 0 = none),
// signs 1..12, houses 1..12, aspects 1..20, 0 = not part of the key.
#pragma once

namespace orvelan {

struct TextKey {
    int Typ = 1;  // 1 natal, 2 partner, 3 transit
    int Planeta1 = 0;
    int Znameni1 = 0;
    int Dum1 = 0;
    int Aspekt = 0;
    int Planeta2 = 0;
    int Znameni2 = 0;
    int Dum2 = 0;

    friend bool operator==(const TextKey& a, const TextKey& b) {
        return a.Typ == b.Typ && a.Planeta1 == b.Planeta1 && a.Znameni1 == b.Znameni1 && a.Dum1 == b.Dum1 &&
               a.Aspekt == b.Aspekt && a.Planeta2 == b.Planeta2 && a.Znameni2 == b.Znameni2 && a.Dum2 == b.Dum2;
    }
    friend bool operator!=(const TextKey& a, const TextKey& b) { return !(a == b); }
    // Key-column order: Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2.
    friend bool operator<(const TextKey& a, const TextKey& b) {
        const int x[] = {a.Typ, a.Planeta1, a.Znameni1, a.Dum1, a.Aspekt, a.Planeta2, a.Znameni2, a.Dum2};
        const int y[] = {b.Typ, b.Planeta1, b.Znameni1, b.Dum1, b.Aspekt, b.Planeta2, b.Znameni2, b.Dum2};
        for (int i = 0; i < 8; ++i)
            if (x[i] != y[i]) return x[i] < y[i];
        return false;
    }
};

// Whether a new text may be stored under the key.
//   Natal: a first object with a sign, a house or an aspect; without an aspect no second
//   object, sign or house; with an aspect a second object; a house cusp (codes 30..99) takes
//   no house of its own; no pair of two cusps, two fixed stars (codes above 300), the node
//   pair, two of the axes or the Vertex pair; the pair in ascending code order.
//   Partner and transit: an aspect with a second object, or (no aspect) the first object
//   alone in a natal house (Dum2), with no sign and no house of its own.
bool IsValidNewKey(const TextKey& key);

}  // namespace orvelan
