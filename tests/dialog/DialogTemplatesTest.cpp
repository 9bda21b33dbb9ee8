// The dialog templates of the module's resource script hold what the
// dialogs built on them need: every control a dialog's data exchange names
// is there, both ways, a tick box where the exchange reads a check state and
// a combo box where it reads a selection, and every control object a dialog
// binds stands on a control of the kind that object drives. The templates' rectangles are
// the script's own business; the snapshot tests show them.

#include "Oznacz_dlg.h"
#include "SettingsPageFixture.h"
#include "Wykres_dlg.h"
#include "Wykres_dlg_State.h"

#include "mfc/Resources.h"
#include "ui/CaselessText.h"

#include <afxcmn.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

namespace {

// The system class of the control that a bound object drives, most
// derived kinds first; empty for an object of no control kind.
std::string classDrivenBy(CWnd& object)
{
    if (dynamic_cast<CTreeCtrl*>(&object)) return "SysTreeView32";
    if (dynamic_cast<CListCtrl*>(&object)) return "SysListView32";
    if (dynamic_cast<CTabCtrl*>(&object)) return "SysTabControl32";
    if (dynamic_cast<CComboBox*>(&object)) return "ComboBox";
    if (dynamic_cast<CEdit*>(&object)) return "Edit";
    if (dynamic_cast<CButton*>(&object)) return "Button";
    if (dynamic_cast<CStatic*>(&object)) return "Static";
    if (dynamic_cast<CDialog*>(&object)) return "#32770";
    return "";
}

std::string className(const CWnd& object)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : typeid(object).name();
}

const mfc::rc::DialogControl* controlOf(const mfc::rc::DialogTemplate& d, UINT id)
{
    for (const mfc::rc::DialogControl& c : d.controls)
        if (c.id == id) return &c;
    return nullptr;
}

void forEachWindowBelow(HWND window, const std::function<void(HWND)>& visit)
{
    for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        visit(child);
        forEachWindowBelow(child, visit);
    }
}

// On the registry and install folder of the settings page's tests: the
// install settings are read once in a process, so the dialog tests share
// one install folder.
class DialogTemplatesTest : public SettingsPageTest {
protected:
    void SetUp() override
    {
        SettingsPageTest::SetUp();
        ASSERT_TRUE(plotvik.ok());
        script = mfc::moduleResources(plotvik.handle());
        ASSERT_NE(script, nullptr);
    }

    // Checks the open dialog and every page inside it; returns the
    // templates met.
    std::set<UINT> check(CDialog& top)
    {
        std::set<UINT> met{top.templateId()};
        EXPECT_TRUE(top.UpdateData(TRUE)) << "dialog " << top.templateId() << " reads its controls back";
        forEachWindowBelow(top.m_hWnd, [&](HWND window) {
            CWnd* object = CWnd::FromHandlePermanent(window);
            if (auto* page = dynamic_cast<CDialog*>(object)) {
                met.insert(page->templateId());
                EXPECT_TRUE(page->UpdateData(TRUE)) << "dialog " << page->templateId() << " reads its controls back";
            }
            auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(::GetParent(window)));
            if (!object || !dialog) return;
            const mfc::rc::DialogTemplate* t = script->findDialog(dialog->templateId());
            ASSERT_NE(t, nullptr) << "dialog " << dialog->templateId();
            const UINT id = static_cast<UINT>(::GetDlgCtrlID(window));
            const mfc::rc::DialogControl* control = controlOf(*t, id);
            if (!control) return; // made by the dialog's code, not by its template
            EXPECT_TRUE(ui::sameNoCase(control->className, classDrivenBy(*object)))
                << "dialog " << t->id << " binds control " << id << ", a " << control->className << ", to a "
                << className(*object);
        });
        return met;
    }

    const mfc::rc::ResourceScript* script = nullptr;
};

// Opening a dialog exchanges its data into its controls; a control the
// exchange names that the template lacks stops the opening with the
// exchange's error, which names the dialog and the control.
TEST_F(DialogTemplatesTest, EveryDialogFindsTheControlsItBindsAndOfTheirKind)
{
    std::set<UINT> met;
    Wykres_dlg_State state("");
    Wykres_dlg graphDialog(state);
    ASSERT_TRUE(graphDialog.Create(Wykres_dlg::IDD, nullptr));
    met.merge(check(graphDialog));
    graphDialog.DestroyWindow();

    Oznacz_dlg marking;
    ASSERT_TRUE(marking.Create(Oznacz_dlg::IDD, nullptr));
    met.merge(check(marking));
    marking.DestroyWindow();

    for (const auto& [id, dialog] : script->dialogs) EXPECT_TRUE(met.count(id)) << "no dialog opens on template " << id;
}

// What the dialogs rely on besides the kinds.
TEST_F(DialogTemplatesTest, StylesTheDialogsRelyOn)
{
    const struct {
        UINT dialog, control; // control 0: the dialog itself
        DWORD mask, value;
        const char* what;
    } cases[] = {
        {25007, 25060, BS_LEFTTEXT, BS_LEFTTEXT, "the text stands left of the box"},
        {25007, 25064, CBS_SORT, CBS_SORT, "the precision list is sorted"},
        {25002, 25004, CBS_SORT, 0, "the function list is not sorted"},
        {25002, 25007, CBS_SORT, CBS_SORT, "the series list is sorted"},
        {25002, 25029, 0xFu, 0xCu, "the formula does not wrap"},
        {25000, 0, WS_CAPTION, WS_CAPTION, "the graph dialog has a caption"},
        {25001, 0, WS_CAPTION, 0, "a page has none"},
    };
    for (const auto& c : cases) {
        const mfc::rc::DialogTemplate* d = script->findDialog(c.dialog);
        ASSERT_NE(d, nullptr) << c.dialog;
        const mfc::rc::DialogControl* control = c.control ? controlOf(*d, c.control) : nullptr;
        ASSERT_TRUE(!c.control || control) << "dialog " << c.dialog << " control " << c.control;
        const DWORD style = control ? control->style : d->style;
        EXPECT_EQ(style & c.mask, c.value) << c.what;
    }
}

} // namespace
