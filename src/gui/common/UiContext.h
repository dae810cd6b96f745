// What every window of the program reads its texts and settings through, set once at start-up
// by the main window:
//
//   UiContext::SetPhrases(&phrases);     // the store's phrase table in the current language
//   UiContext::SetSettings(&settings);   // the store's settings (read and, for a store, written)
//   UiContext::SetMainWindow(this);      // dialogs centre on it
//   UiContext::SetHelpOpener(&TFrmHelp::ShowHelp);   // what a window's help button opens
//
// Windows then write `Phrase(1244)` for a caption. Before the sources are set (and in tests
// that set none) phrases are empty and settings take their defaults.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>

#include "engine/Settings.h"

class QWidget;

namespace orvelan {

class SettingsStore;

class UiContext {
public:
    static void SetPhrases(const PhraseSource* phrases);
    static void SetSettings(const SettingsSource* settings);
    // The store's settings: read as above, and written by the windows (their geometry, …).
    static void SetSettings(SettingsStore* settings);
    static void SetSettings(std::nullptr_t) { SetSettings(static_cast<const SettingsSource*>(nullptr)); }
    static void SetHelpOpener(std::function<void(int page)> opener);
    static void SetMainWindow(QWidget* window);

    static const PhraseSource& Phrases();
    static const SettingsSource& Settings();
    static QWidget* MainWindow();
    // The settings the windows write; null when only read-only settings (or none) are set.
    static SettingsStore* WritableSettings();
    // Opens the manual at `page`; nothing before an opener is set.
    static void OpenHelp(int page);
    // The interface language: 0 Czech, 1 Slovak, 2 English (setting "jazyk").
    static int Language();
};

// The text of phrase `id` in the current language.
QString Phrase(int id);

}  // namespace orvelan
