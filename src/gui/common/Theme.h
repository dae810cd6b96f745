// The seven visual themes of the program, kept by their index in setting "vzhled":
// 0 the plain system look, 1 blue, 2 light blue, 3 dark blue, 4 light grey, 5 dark grey,
// 6 near black. Themes 1..6 are the Fusion style with a palette of our own; their colours
// are the table in Theme.cpp.
//
//   Theme::Apply(SettingInt(settings, "vzhled", "0"));   // the whole interface
#pragma once

#include <QPalette>
#include <QString>

namespace orvelan {

class Theme {
public:
    static constexpr int kCount = 7;

    // Applies theme `index` (anything outside 0..6 counts as 0) to the whole application.
    static void Apply(int index);
    // The theme applied last (0 before any).
    static int Current();
    // The palette of theme 1..6; for 0 the palette the application started with.
    static QPalette Palette(int index);
    // The item of the theme list in the settings window: phrases 1513..1518 for themes 1..6;
    // the system look has no item.
    static QString ListName(int index);
};

}  // namespace orvelan
