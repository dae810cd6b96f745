/*
 * Keeps the sources every window reads in file-local globals that the setters fill and the getters
 * return. Phrases and Settings never return null: until a source is set they return
 * default-constructed static maps instead. Only the SettingsStore overload of SetSettings makes
 * WritableSettings non-null, and the read-only overload clears it again. The main window is held
 * by a QPointer, so MainWindow returns null once that widget is destroyed.
 */
#include "gui/common/UiContext.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>

#include "store/SettingsStore.h"

namespace orvelan {

namespace {
const PhraseSource* g_phrases = nullptr;
const SettingsSource* g_settings = nullptr;
SettingsStore* g_writable = nullptr;
std::function<void(int)> g_helpOpener;
QPointer<QWidget> g_mainWindow;

// Function-local statics are built on first use and live until exit, so the references Phrases and
// Settings return stay valid.
const MapPhrases& NoPhrases() {
    static const MapPhrases none;
    return none;
}
const MapSettings& Defaults() {
    static const MapSettings none;
    return none;
}
}  // namespace

void UiContext::SetPhrases(const PhraseSource* phrases) { g_phrases = phrases; }
void UiContext::SetSettings(const SettingsSource* settings) {
    g_settings = settings;
    // Without this reset, a store set earlier would still be written after read-only settings
    // replaced it.
    g_writable = nullptr;
}
void UiContext::SetSettings(SettingsStore* settings) {
    g_settings = settings;
    g_writable = settings;
}
void UiContext::SetHelpOpener(std::function<void(int)> opener) { g_helpOpener = std::move(opener); }
void UiContext::SetMainWindow(QWidget* window) { g_mainWindow = window; }

const PhraseSource& UiContext::Phrases() { return g_phrases ? *g_phrases : NoPhrases(); }
const SettingsSource& UiContext::Settings() { return g_settings ? *g_settings : Defaults(); }
QWidget* UiContext::MainWindow() { return g_mainWindow.data(); }
SettingsStore* UiContext::WritableSettings() { return g_writable; }

void UiContext::OpenHelp(int page) {
    if (g_helpOpener) g_helpOpener(page);
}

int UiContext::Language() {
    const std::string value = Settings().GetString("jazyk", "0");
    const int language = std::atoi(value.c_str());
    // atoi gives 0 for text that is not a number, and any number outside 0..2 is also read as 0:
    // "5" gives 0.
    return (language >= 0 && language <= 2) ? language : 0;
}

QString Phrase(int id) { return QString::fromStdString(UiContext::Phrases().Phrase(id)); }

}  // namespace orvelan
