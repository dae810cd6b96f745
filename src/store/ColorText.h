// Colour texts of the settings store. A colour setting holds a colour name ("clRed",
// "clWebSteelBlue", "black") or a number whose lowest byte is red, the next green and the
// third blue, written in decimal or as hexadecimal "$00BBGGRR". Older settings held colours
// with an alpha channel: a name ("Red", "claRed") or hexadecimal ARGB ("#FFFF0000").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvelan {

class ColorText {
public:
    // 0x00BBGGRR from red, green and blue 0..255.
    static std::uint32_t FromRgb(int red, int green, int blue);
    static int Red(std::uint32_t bgr) { return static_cast<int>(bgr & 0xFF); }
    static int Green(std::uint32_t bgr) { return static_cast<int>((bgr >> 8) & 0xFF); }
    static int Blue(std::uint32_t bgr) { return static_cast<int>((bgr >> 16) & 0xFF); }

    // A setting's colour text as 0x00BBGGRR; nothing when the text names no colour
    // (system colours and palette indices included). Names ignore letter case.
    static std::optional<std::uint32_t> Parse(const std::string& text);
    // The text stored for a colour: the "cl" name where one exists, else "$00BBGGRR".
    static std::string Format(std::uint32_t bgr);

    // An older alpha-channel colour as 0xAARRGGBB; nothing when unreadable.
    static std::optional<std::uint32_t> ParseAlpha(const std::string& text);
    // An older alpha-channel colour text converted to the current text, the alpha dropped.
    static std::optional<std::string> FromAlphaText(const std::string& text);
};

}  // namespace orvelan
