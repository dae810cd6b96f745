// What the tests of the data windows share: a temporary program folder with copies of the
// built databases, the data store opened on it, the phrases and settings for the windows, a
// fixed "now", the program's zone table, and the message dialog answered by a script.
#pragma once

#include <QDateTime>

#include <memory>

#include "gui/DialogScript.h"
#include "gui/TestClock.h"
#include "gui/common/UiContext.h"
#include "gui/common/Clock.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/ProgramFolder.h"
#include "store/ZoneTable.h"

namespace orvelan::testing {

class WindowFixture {
public:
    // "Now" in every window test: 15 June 2024, 12:00.
    static QDateTime Now() { return QDateTime(QDate(2024, 6, 15), QTime(12, 0)); }

    explicit WindowFixture(int language = 0) {
        folder = std::make_unique<ProgramFolder>();
        store = std::make_unique<DataStore>(folder->path(), messages);
        store->Start();
        store->settings().SetString("jazyk", std::to_string(language));
        store->SetLanguage(language);
        UiContext::SetPhrases(&store->phrases());
        UiContext::SetSettings(&store->settings());
        TestClock::Install(Now());
        zones = std::make_unique<ZoneTable>(ZoneTable::Load(personal()));
        zones->SetCurrentYearSource([] { return 2024; });
    }
    ~WindowFixture() {
        Clock::SetInstance(nullptr);
        UiContext::SetPhrases(nullptr);
        UiContext::SetSettings(nullptr);
        store->Shutdown();
    }

    Database& personal() { return store->files().personal(); }
    Database& program() { return store->files().program(); }

    // The ID of the state of an IANA zone.
    int StateOfZone(const std::string& tz) {
        Statement s = personal().Prepare("SELECT ID FROM Stat WHERE Tz = ?");
        s.Bind(1, tz);
        return s.Step() ? s.ColumnInt(0) : 0;
    }
    int Count(const std::string& sql, int param) {
        Statement s = personal().Prepare(sql);
        s.Bind(1, param);
        return s.Step() ? s.ColumnInt(0) : -1;
    }

    RecordedMessages messages;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<DataStore> store;
    std::unique_ptr<ZoneTable> zones;
    DialogScript dialogs;
};

}  // namespace orvelan::testing
