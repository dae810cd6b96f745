#include "gui/common/UiContext.h"

#include <QPointer>
#include <QWidget>

#include <cstdlib>

namespace orvelan {

namespace {
const PhraseSource* g_phrases = nullptr;
const SettingsSource* g_settings = nullptr;
QPointer<QWidget> g_mainWindow;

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
void UiContext::SetSettings(const SettingsSource* settings) { g_settings = settings; }
void UiContext::SetMainWindow(QWidget* window) { g_mainWindow = window; }

const PhraseSource& UiContext::Phrases() { return g_phrases ? *g_phrases : NoPhrases(); }
const SettingsSource& UiContext::Settings() { return g_settings ? *g_settings : Defaults(); }
QWidget* UiContext::MainWindow() { return g_mainWindow.data(); }

int UiContext::Language() {
    const std::string value = Settings().GetString("jazyk", "0");
    const int language = std::atoi(value.c_str());
    return (language >= 0 && language <= 2) ? language : 0;
}

QString Phrase(int id) { return QString::fromStdString(UiContext::Phrases().Phrase(id)); }

}  // namespace orvelan
