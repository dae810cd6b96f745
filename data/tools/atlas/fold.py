"""The folding of place names for the geocoder's search column: ASCII letters to lower
case, the Latin letters U+00C0-U+017F and the Romanian and Vietnamese letters listed in
EXTRA to their base letters, every other character unchanged. src/store/GeocodeFold.cpp
holds the same table; tests/store/GeocoderTest.cpp checks that both agree on the data.
"""
import unicodedata

SPECIAL = {"ß": "ss", "æ": "ae", "Æ": "ae", "œ": "oe", "Œ": "oe", "ø": "o", "Ø": "o",
           "ł": "l", "Ł": "l", "đ": "d", "Đ": "d", "ð": "d", "Ð": "d", "þ": "th", "Þ": "th",
           "ı": "i", "ħ": "h", "Ħ": "h", "ŀ": "l", "Ŀ": "l", "ŉ": "n", "ĸ": "k", "ŋ": "n",
           "Ŋ": "n", "ſ": "s", "Ŧ": "t", "ŧ": "t"}
EXTRA = [0x1A0, 0x1A1, 0x1AF, 0x1B0, 0x218, 0x219, 0x21A, 0x21B]


def _base(ch):
    if ch in SPECIAL:
        return SPECIAL[ch]
    base = "".join(c for c in unicodedata.normalize("NFKD", ch)
                   if not unicodedata.combining(c)).lower()
    return base if base.isascii() and base.isalpha() else None


TABLE = {}
for _cp in list(range(0xC0, 0x180)) + EXTRA:
    _b = _base(chr(_cp))
    if _b is not None:
        TABLE[chr(_cp)] = _b


def fold(text):
    out = []
    for ch in text:
        if "A" <= ch <= "Z":
            out.append(ch.lower())
        else:
            out.append(TABLE.get(ch, ch))
    return "".join(out)


if __name__ == "__main__":
    # Prints the C++ table of src/store/GeocodeFold.cpp.
    for cp in list(range(0xC0, 0x180)) + EXTRA:
        print(f'    {{0x{cp:04X}, "{TABLE[chr(cp)]}"}},' if chr(cp) in TABLE else "", end="")
    print()
