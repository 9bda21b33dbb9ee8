// The entry by which the program opens the window once it has loaded this
// module (host/WindowModule.h).

#include "gui/GuiSession.h"
#include "host/WindowModule.h"

#include <type_traits>

extern "C" ui::LineSource* cadhostOpenWindow(const host::HostOptions& options, std::string& error)
{
    return gui::openWindow(options, error).release();
}

// The program names the entry by its type; a change of either fails here.
static_assert(std::is_same_v<decltype(&cadhostOpenWindow), host::OpenWindowEntry>);
