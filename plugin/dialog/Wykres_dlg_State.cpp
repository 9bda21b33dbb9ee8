#include "Wykres_dlg_State.h"

#include <memory>

Wykres_dlg_State::Wykres_dlg_State(LPCTSTR defaultProfilePath)
{
    graph.init();
    if (!defaultProfilePath || !*defaultProfilePath) return;
    // A profile cut short stops part way; the dialog then starts from the
    // built-in settings rather than from a mixture of the two.
    Wykres loaded;
    loaded.init();
    try {
        loaded.loadSettings(defaultProfilePath);
    } catch (CException* error) {
        error->Delete();
        return;
    } catch (...) {
        return;
    }
    graph = loaded;
}

namespace {

std::unique_ptr<Wykres_dlg_State>& record()
{
    static std::unique_ptr<Wykres_dlg_State> state;
    return state;
}

} // namespace

Wykres_dlg_State& Wykres_dlg_State::getInstance(LPCTSTR defaultProfilePath)
{
    // It lives as long as the module is loaded; it goes with the module, so
    // nothing of it is left behind.
    std::unique_ptr<Wykres_dlg_State>& state = record();
    if (!state) state = std::make_unique<Wykres_dlg_State>(defaultProfilePath);
    return *state;
}

void Wykres_dlg_State::releaseInstance() { record().reset(); }
