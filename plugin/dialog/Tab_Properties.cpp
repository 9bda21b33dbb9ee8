/*
 * Moves graph settings between a graph, the settings tree and profile files. Two copies are kept
 * side by side: the tree with what the user edits, and heldSettings with the full text last shown
 * or loaded. Collecting applies the held text first and the tree second, so edits win and the rest
 * survives. Profiles pass through a temporary graph in both directions, and the buttons reach the
 * page through a back pointer.
 */
#include "Tab_Properties.h"

#include "UI_AppSettings.h"
#include "UI_File.h"
#include "UI_Text.h"
#include "resource.h"

// The click notification is reflected from the parent to the button itself, which is why the page
// has no message map entries for its buttons.
BEGIN_MESSAGE_MAP(Tab_Props_Button, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void Tab_Props_Button::OnClicked()
{
    if (page) act(*page);
}

void Tab_Props_colapse_btn::act(Tab_Properties& target)
{
    target.collapseAll();
}

void Tab_Props_expand_btn::act(Tab_Properties& target)
{
    target.expandAll();
}

void Tab_Props_saveProfile_btn::act(Tab_Properties& target)
{
    target.saveProfile();
}

void Tab_Props_loadProfile_btn::act(Tab_Properties& target)
{
    target.loadProfile();
}

Tab_Properties::Tab_Properties()
{
    Tab_Props_Button* buttons[] = {&collapseButton, &expandButton, &saveButton, &loadButton};
    // Set in the constructor, before a window exists, so no click can find a button without its
    // page.
    for (Tab_Props_Button* button : buttons) button->page = this;
}

void Tab_Properties::DoDataExchange(CDataExchange* exchange)
{
    CDialogEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TAB_PROPS_COLAPSE_BTN, collapseButton);
    DDX_Control(exchange, IDC_TAB_PROPS_EXPAND_BTN, expandButton);
    DDX_Control(exchange, IDC_TAB_PROPS_SAVEPROFILE_BTN, saveButton);
    DDX_Control(exchange, IDC_TAB_PROPS_LOADPROFILE_BTN, loadButton);
    DDX_Control(exchange, IDC_W_PROPS_TREE, settingsTree);
    DDX_Control(exchange, IDC_W_PROPS_PROFILES_LST, profileList);
}

BOOL Tab_Properties::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The button windows are attached only by the exchange in the base OnInitDialog, so the texts
    // have to follow it.
    collapseButton.SetWindowText(loadText(IDS_COLAPSE_ALL));
    expandButton.SetWindowText(loadText(IDS_EXPAND_ALL));
    saveButton.SetWindowText(loadText(IDS_SAVE));
    loadButton.SetWindowText(loadText(IDS_LOAD));
    return TRUE;
}

// Escape, Enter and the left Control key neither close the dialog nor press
// a button from this page.
BOOL Tab_Properties::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN &&
        (message->wParam == VK_ESCAPE || message->wParam == VK_RETURN || message->wParam == VK_LCONTROL))
        message->wParam = 0;
    return CDialogEx::PreTranslateMessage(message);
}

void Tab_Properties::showGraph(const Wykres& graph)
{
    // Held before the window test: a graph shown while the tree has no window still leaves its
    // settings for collectSettings.
    holdSettings(graph);
    if (settingsTree.m_hWnd) settingsTree.showGraph(graph);
}

void Tab_Properties::collectSettings(Wykres& graph)
{
    // What the tree does not show (the grids' label precision) comes from
    // the settings text held; the tree's values go over it.
    if (heldSettings.GetSize() > 0 && graph.getAxisX()) graph.readSettings(heldSettings);
    // Without a tree window the graph gets the held text alone.
    if (settingsTree.m_hWnd) settingsTree.collectSettings(graph);
}

void Tab_Properties::holdSettings(const Wykres& graph)
{
    // Emptied first so that nothing of an earlier graph or profile stays in the text.
    heldSettings.RemoveAll();
    graph.writeSettings(heldSettings);
}

void Tab_Properties::collapseAll()
{
    settingsTree.expandAll(TVE_COLLAPSE);
}

void Tab_Properties::expandAll()
{
    settingsTree.expandAll(TVE_EXPAND);
}

void Tab_Properties::showError(const CString& text)
{
    ::MessageBox(m_hWnd, text, loadText(IDS_ERROR), MB_OK | MB_ICONERROR);
}

void Tab_Properties::loadProfile()
{
    const CString path = W_Props_Profiles_Lst::profilePath(profileList.selectedProfile());
    // The profile is read into a temporary graph; held text and tree are replaced only after the
    // whole load has succeeded, so a failed one changes neither.
    Wykres settings;
    settings.init();
    try {
        settings.loadSettings(path);
    } catch (CInvalidArgException* e) {
        // MFC exceptions caught by pointer are released with Delete by the handler that ends them.
        e->Delete();
        showError(path + ": the profile has fewer lines than the 69 of a settings text; nothing was loaded.");
        return;
    } catch (CFileException* e) {
        e->Delete();
        showError(path + ": the profile cannot be read; nothing was loaded.");
        return;
    }
    // The text and the tree must change together, otherwise the next collectSettings would mix
    // this profile's tree with the former one's hidden values.
    holdSettings(settings);
    settingsTree.showGraph(settings);
}

void Tab_Properties::saveProfile()
{
    UI_File file;
    const CString extension = UI_AppSettings::getInstance().getProfileExtension();
    if (file.chooseFile(extension, FALSE, W_Props_Profiles_Lst::profileFolder())) {
        Wykres settings;
        settings.init();
        // Goes through the same path as drawing, so the file also receives the held values that
        // the tree does not show.
        collectSettings(settings);
        CString reason;
        if (!settings.saveSettings(file.getPath(), &reason)) showError(reason);
    }
    // Runs after a cancelled or failed save too, so the list is read anew each time.
    profileList.refreshProfiles();
}
