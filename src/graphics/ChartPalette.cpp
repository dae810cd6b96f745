/*
 * Turns colour texts from the settings into QColor and supplies the default colour of each chart
 * slot. Setting keys are built from a prefix, a group and an index; a missing or unreadable text
 * falls back to the slot's default. A text may be a '$' hex number or decimal number in
 * blue-green-red byte order, a base colour name with or without "cl", a "clWeb" name, or any name
 * Qt's colour parser accepts. ToText writes the '$' form, which FromText reads back to the same
 * RGB.
 */
#include "graphics/ChartPalette.h"

#include <QString>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace orvelan {

namespace {

// Base colours as the system names them (Delphi's standard colour constants).
struct NamedColour {
    const char* name;
    unsigned rgb;  // 0xRRGGBB
};
// Names are matched after lower-casing and removing a leading "cl", so "clMoneyGreen" and
// "MONEYGREEN" both match. Some names share a value, such as silver and ltgray.
constexpr NamedColour kNamed[] = {
    {"black", 0x000000},  {"maroon", 0x800000}, {"green", 0x008000},   {"olive", 0x808000},
    {"navy", 0x000080},   {"purple", 0x800080}, {"teal", 0x008080},    {"gray", 0x808080},
    {"silver", 0xC0C0C0}, {"red", 0xFF0000},    {"lime", 0x00FF00},    {"yellow", 0xFFFF00},
    {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF}, {"aqua", 0x00FFFF},   {"white", 0xFFFFFF},
    {"ltgray", 0xC0C0C0}, {"dkgray", 0x808080}, {"moneygreen", 0xC0DCC0}, {"skyblue", 0xA6CAF0},
    {"cream", 0xFFFBF0},  {"medgray", 0xA0A0A4},
};

const QColor kWhite(0xFF, 0xFF, 0xFF), kBlack(0, 0, 0), kGreen(0, 0x80, 0), kGray(0x80, 0x80, 0x80),
    kBlue(0, 0, 0xFF), kYellow(0xFF, 0xFF, 0), kRed(0xFF, 0, 0);

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

QColor FromBgr(unsigned long v) {
    // The low byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace

QColor ChartPalette::FromText(const std::string& raw, const QColor& fallback) {
    std::string text = raw;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(text.begin());
    if (text.empty()) return fallback;

    if (text[0] == '$') {  // $00BBGGRR
        char* end = nullptr;
        const unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        // A bare "$" or trailing non-hex characters give the fallback; "$FF" gives red.
        if (end == text.c_str() + 1 || *end != '\0') return fallback;
        return FromBgr(v);
    }
    // A leading '-' passes this test only to be refused below: negative numbers, a lone "-" and
    // trailing characters all give the fallback.
    if (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-') {
        char* end = nullptr;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        if (*end != '\0' || v < 0) return fallback;
        return FromBgr(static_cast<unsigned long>(v));
    }
    std::string name = Lower(text);
    // "clweb" is tested before "cl", so "clWebCoral" reaches Qt's parser as "coral" instead of
    // "webcoral".
    if (name.rfind("clweb", 0) == 0) {
        const QColor web = QColor::fromString(QString::fromStdString(name.substr(5)));
        return web.isValid() ? web : fallback;
    }
    if (name.rfind("cl", 0) == 0) name = name.substr(2);
    for (const NamedColour& c : kNamed) {
        if (name == c.name) return QColor::fromRgb(c.rgb);
    }
    // Names outside the table, such as "#ff0000", are left to Qt's parser.
    const QColor other = QColor::fromString(QString::fromStdString(name));
    return other.isValid() ? other : fallback;
}

std::string ChartPalette::ToText(const QColor& c) {
    char buf[16];
    // The bytes are written in reverse and alpha is dropped: pure red becomes "$000000FF".
    std::snprintf(buf, sizeof buf, "$00%02X%02X%02X", c.blue(), c.green(), c.red());
    return buf;
}

// Only group 0 has line defaults other than black.
QColor ChartPalette::DefaultLine(int group, int index) {
    if (group == 0) {
        switch (index) {
        case 1: case 2: case 3: case 4: return kWhite;   // sign glyphs
        case 5: case 7: return kGreen;                   // cusp lines, inner house circle
        case 6: return kYellow;                          // house numbers
        default: return kBlack;
        }
    }
    return kBlack;
}

QColor ChartPalette::DefaultFill(int group, int index) {
    if (group == 0) {
        switch (index) {
        case 0: return kWhite;
        case 1: return kRed;
        case 2: return kGreen;
        case 3: return kGray;
        case 4: return kBlue;
        case 6: return kBlue;
        case 7: return kGreen;
        default: return kBlack;
        }
    }
    if (group == 2) {
        switch (index) {
        case 0: case 1: case 10: case 11: case 26: case 28: case 29: return kYellow;
        case 2: return kBlue;
        case 3: case 7: case 9: case 25: return kWhite;
        default: return kBlack;
        }
    }
    return kBlack;
}

// Example: "BColorC", group 1, index 3 gives the key "BColorC1_3". A missing key yields an empty
// text, so the default applies.
QColor ChartPalette::Read(const char* prefix, int group, int index, const QColor& def) const {
    const std::string key = std::string(prefix) + std::to_string(group) + "_" + std::to_string(index);
    return FromText(settings_.GetString(key, std::string()), def);
}

QColor ChartPalette::Line(int group, int index) const {
    return Read("BColorC", group, index, DefaultLine(group, index));
}

// Kinds 1..20 map to indices 0..19 of group 1; other kinds give gray without reading the settings.
QColor ChartPalette::AspectLine(int kind) const {
    if (kind < 1 || kind > 20) return kGray;
    return Read("BColorC", 1, kind - 1, kBlack);
}

QColor ChartPalette::AspectSymbol(int kind) const {
    if (kind < 1 || kind > 20) return kGray;
    // AspectSymbol reads the same key as AspectLine, so a stored colour applies to both; only the
    // defaults differ, with kinds 2 and 4 blue.
    return Read("BColorC", 1, kind - 1, (kind == 2 || kind == 4) ? kBlue : kBlack);
}

bool ChartPalette::FillOn(int group, int index) const {
    return settings_.GetBool("BColorPoz" + std::to_string(group) + "_" + std::to_string(index), true);
}

QColor ChartPalette::Fill(int group, int index) const {
    // A fill that is switched off gives the background, which is itself read from "BColorP0_0".
    if (!FillOn(group, index)) return Background();
    return Read("BColorP", group, index, DefaultFill(group, index));
}

QColor ChartPalette::Background() const { return Read("BColorP", 0, 0, kWhite); }

}  // namespace orvelan
