// The font of the text editors and memos of the data windows: settings "Font1" (size;colour;
// bold;italic;underline;strikeout;) and "Font1Name" (the face).
#pragma once

#include <QFont>

namespace orvelan {

class WindowFonts {
public:
    static QFont TextFont();
};

}  // namespace orvelan
