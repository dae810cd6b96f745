// One run of the program: the data store's start-up in the program folder, the engine, the
// windows, and the main window that is shown last. Closing the main window shuts the store
// down.
//
//   Program program(folder, messages);
//   if (!program.Start()) return 1;   // an ending message has been shown
//   program.MainWindow().show();
#pragma once

#include <QString>

#include <memory>

namespace orvelan {

class DataStore;
class StartupMessages;
class TFrmHlavni;
struct EngineState;

class Program {
public:
    Program(const QString& folder, StartupMessages& messages);
    ~Program();

    // Staged files, the integrity pass, opening, daily copies, the visual theme and the
    // windows. False when the start-up ended the program.
    bool Start();

    TFrmHlavni& MainWindow() { return *mainWindow_; }
    DataStore& store() { return *store_; }
    EngineState& engine() { return *engine_; }
    const QString& folder() const { return folder_; }

private:
    QString folder_;
    std::unique_ptr<DataStore> store_;
    std::unique_ptr<EngineState> engine_;
    std::unique_ptr<TFrmHlavni> mainWindow_;
};

}  // namespace orvelan
