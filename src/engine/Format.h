// Text forms of angles, longitudes, dates and zone offsets shared by every window, the
// font texts of the settings and the display-mask switches.
#pragma once

#include <string>

namespace orvelan {

struct EngineState;
class SettingsSource;
class PhraseSource;

// The two display switches, read once by a caller that formats many values.
struct FormatSettings {
    bool decimalDegrees = false;     // "StupneDecimal": degrees as decimal numbers
    bool eclipticLongitude = false;  // "EkliptikDelka": longitudes 0..360 instead of within the sign
    static FormatSettings Read(const SettingsSource& settings);
};

// Degrees and minutes, "12° 05´"; "-" for an unset value. Minutes are rounded half to even;
// a value between -1 and 0 keeps its sign ("-0° 30´").
std::string FormatAngle(double x);
// Decimal "12.08°" when decimal degrees are on, else FormatAngle.
std::string FormatValue(double x, const FormatSettings& settings);
std::string FormatValue(double x, const SettingsSource& settings);
// Within the sign, "12 Ari 05" (the sign label is phrase 894 + sign index 0..11), or
// FormatValue of the whole longitude when ecliptic longitudes are on.
std::string FormatLongitude(double longitude, const FormatSettings& settings, const PhraseSource& phrases);
std::string FormatLongitude(double longitude, const SettingsSource& settings, const PhraseSource& phrases);

// Patterns of a date and a time: d dd M MM yy yyyy for the date, H HH h hh m mm s ss and
// AP/ap for the time (h/hh count 1..12 when AP/ap is present); text in single quotes is
// copied. The windows pass the locale's short formats, the command line ISO.
struct DateTimeFormat {
    std::string date = "yyyy-MM-dd";
    std::string time = "HH:mm";
};
std::string FormatDateTime(double civil, const DateTimeFormat& format = {});
// A civil moment by one pattern.
std::string FormatCivil(double civil, const std::string& pattern);

// "+5:30", "-3:30", "+1:00"; minutes not zero-padded ("+5:7"). The offset is first rounded
// to whole seconds, so +5 h 05 min shows "+5:5" and not a minute short. Offsets between
// -1 and 0 keep their sign ("-0:30").
std::string FormatZoneOffset(double hours);

// "I".."XII" for 1..12; other numbers as plain digits.
std::string RomanNumeral(int k);
// The same for a text holding a number; any other text unchanged.
std::string RomanNumeral(const std::string& text);

// A font text of six ';'-terminated fields: size;colour;bold;italic;underline;strikeout;
struct FontSpec {
    int size = 12;
    int colour = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};
// Missing or malformed numeric fields keep the defaults of "12;0;0;0;0;0;".
FontSpec ParseFontSpec(const std::string& text);

// Sets position `position` (1-based, the object or aspect number) of mask 0..11 (object
// masks of slots 0..5, then aspect masks of slots 0..5) to "1" or "0". Positions outside
// the mask are ignored.
void SetDisplayFlag(EngineState& e, int mask, int position, bool on);

}  // namespace orvelan
