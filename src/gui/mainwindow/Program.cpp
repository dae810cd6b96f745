#include "gui/mainwindow/Program.h"

#include "engine/EngineState.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/common/Theme.h"
#include "store/DataStore.h"

namespace orvelan {

Program::Program(const QString& folder, StartupMessages& messages)
    : folder_(folder), store_(std::make_unique<DataStore>(folder.toStdString(), messages)) {}

Program::~Program() {
    // The window goes first: it still refers to the store and the engine.
    mainWindow_.reset();
}

bool Program::Start() {
    if (store_->Start() == StartupResult::Terminate) return false;
    Theme::Apply(store_->settings().GetInt("vzhled", 0));
    engine_ = MakeEngineState();
    mainWindow_ = std::make_unique<TFrmHlavni>(*store_, *engine_);
    return true;
}

}  // namespace orvelan
