// Capital letters of a UTF-8 text for the headings of reports: ASCII, Latin-1 and Latin
// Extended-A (every letter of Czech and Slovak); other characters stay as they are.
#pragma once

#include <string>

namespace orvelan {

std::string Utf8Upper(const std::string& text);

}  // namespace orvelan
