// What every window of the program reads its texts and settings through, set once at start-up
// by the main window:
//
//   UiContext::SetPhrases(&phrases);     // the store's phrase table in the current language
//   UiContext::SetSettings(&settings);   // the store's settings
//   UiContext::SetMainWindow(this);      // dialogs centre on it
//
// Windows then write `Phrase(1244)` for a caption. Before the sources are set (and in tests
// that set none) phrases are empty and settings take their defaults.
#pragma once

#include <QString>

#include "engine/Settings.h"

class QWidget;

namespace orvelan {

class UiContext {
public:
    static void SetPhrases(const PhraseSource* phrases);
    static void SetSettings(const SettingsSource* settings);
    static void SetMainWindow(QWidget* window);

    static const PhraseSource& Phrases();
    static const SettingsSource& Settings();
    static QWidget* MainWindow();
    // The interface language: 0 Czech, 1 Slovak, 2 English (setting "jazyk").
    static int Language();
};

// The text of phrase `id` in the current language.
QString Phrase(int id);

}  // namespace orvelan
