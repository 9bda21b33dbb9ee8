#include "Wykres_dlg_State.h"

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

Wykres_dlg_State& Wykres_dlg_State::getInstance(LPCTSTR defaultProfilePath)
{
    // It lives as long as the module is loaded, which is as long as the
    // host runs; it goes with the module, so nothing of it is left behind.
    static Wykres_dlg_State state(defaultProfilePath);
    return state;
}
