// The rules of the persons window that need no window: when the mail and web buttons are
// enabled, which web address a stored text may open, and the Julian-to-Gregorian date
// button.
#pragma once

#include <optional>
#include <string>

namespace orvelan {

// The web button is enabled when the text's first "." stands at a 1-based position p with
// 1 < p < length - 1 (at least one character before it and two after it).
bool PersonWebEnabled(const std::string& web);

// Leaving the mail field keeps a text that is empty, or whose "@" is present and not its
// first character and whose first "." stands at the fourth character or later; any other
// text is cleared (false).
bool PersonMailKept(const std::string& mail);

// The address the web button may open for a stored text: an http or https address as it
// stands, a text without a scheme with "https://" before it. None for any other scheme
// (file:, javascript:, ftp:, a drive letter ...), for a text that names no host, and for
// a text with blanks, control characters or backslashes: a stored text must never open a
// local file or start a program.
std::optional<std::string> PersonWebAddress(const std::string& web);

// The date shown, read as a date of the Julian calendar, as the same day in the Gregorian
// calendar; the time of day is kept (civil day counts).
double JulianToGregorian(double civil);

}  // namespace orvelan
