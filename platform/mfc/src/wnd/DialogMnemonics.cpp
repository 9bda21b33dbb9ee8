#include "DialogMnemonics.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace mfc {

namespace {

std::string classOf(HWND window)
{
    char name[32] = {};
    ::GetClassName(window, name, sizeof name);
    return name;
}

DWORD styleOf(HWND window) { return static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE)); }

bool isLabel(HWND window)
{
    const std::string c = classOf(window);
    return c == "Static" || (c == "Button" && (styleOf(window) & BS_TYPEMASK) == BS_GROUPBOX);
}

// The shown and enabled controls in creation order, those of child pages
// in their place.
void collectControls(HWND parent, std::vector<HWND>& out)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || !::IsWindowEnabled(child)) continue;
        if (styleOf(child) & DS_CONTROL) collectControls(child, out);
        else out.push_back(child);
    }
}

char mnemonicOfWindow(HWND window)
{
    const std::string c = classOf(window);
    if (c != "Static" && c != "Button") return 0;
    const int length = ::GetWindowTextLength(window);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(window, text.data(), length + 1);
    return mnemonicOf(text.c_str());
}

} // namespace

char mnemonicOf(const char* caption)
{
    for (const char* c = caption; c && *c; ++c) {
        if (*c != '&') continue;
        if (c[1] == '&') {
            ++c;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
    }
    return 0;
}

Mnemonic mnemonicIn(HWND dialog, char letter)
{
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (wanted == 0) return {};
    std::vector<HWND> controls;
    collectControls(dialog, controls);
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (mnemonicOfWindow(controls[i]) == wanted) marked.push_back(i);
    if (marked.empty()) return {};
    // The first marked control after the focus, round the end.
    const auto focus = std::find(controls.begin(), controls.end(), ::GetFocus());
    const std::size_t from = focus == controls.end() ? 0 : static_cast<std::size_t>(focus - controls.begin()) + 1;
    auto next = std::find_if(marked.begin(), marked.end(), [from](std::size_t i) { return i >= from; });
    const std::size_t at = next == marked.end() ? marked.front() : *next;
    if (!isLabel(controls[at])) return Mnemonic{controls[at], marked.size() == 1};
    for (std::size_t i = at + 1; i < controls.size(); ++i)
        if (!isLabel(controls[i])) return Mnemonic{controls[i], false};
    return {};
}

} // namespace mfc
