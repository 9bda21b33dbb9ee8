#pragma once

#include "W_Props_Profiles_Lst.h"
#include "W_Props_Tree.h"
#include "Wykres.h"

#include <afxdialogex.h>

class Tab_Properties;

// The page's four buttons each handle their own click and call the page.
class Tab_Props_Button : public CButton {
public:
    Tab_Properties* page = nullptr;

protected:
    virtual void act(Tab_Properties& target) = 0;
    void OnClicked();
    DECLARE_MESSAGE_MAP()
};

// "Colapse all"
class Tab_Props_colapse_btn : public Tab_Props_Button {
    void act(Tab_Properties& target) override;
};
// "Axpand all"
class Tab_Props_expand_btn : public Tab_Props_Button {
    void act(Tab_Properties& target) override;
};
// "Save"
class Tab_Props_saveProfile_btn : public Tab_Props_Button {
    void act(Tab_Properties& target) override;
};
// "Load"
class Tab_Props_loadProfile_btn : public Tab_Props_Button {
    void act(Tab_Properties& target) override;
};

// The settings page of the graph dialog (dialog 25003): the settings tree of
// the axes and grids and the profiles. The graph dialog shows a graph's
// settings on it and collects them back before drawing.
class Tab_Properties : public CDialogEx {
public:
    enum { IDD = 25003 };

    Tab_Properties();

    // Builds the settings tree from the graph's axes and grids, and holds
    // the graph's settings text.
    void showGraph(const Wykres& graph);
    // Writes the settings text held, then the settings tree over it, into
    // the graph's axes and grids: what the tree does not show (the grids'
    // label precision) travels with the profile it came from.
    void collectSettings(Wykres& graph);

    // "Colapse all" and "Axpand all".
    void collapseAll();
    void expandAll();
    // "Load": the selected profile into the tree. A profile that cannot be
    // read whole is refused with a message box naming the file; the tree
    // stays as it was.
    void loadProfile();
    // "Save": the tree into a profile file chosen by the user; a file that
    // cannot be written is reported in a message box.
    void saveProfile();

    Tab_Props_colapse_btn collapseButton;
    Tab_Props_expand_btn expandButton;
    Tab_Props_saveProfile_btn saveButton;
    Tab_Props_loadProfile_btn loadButton;
    W_Props_Tree settingsTree;
    W_Props_Profiles_Lst profileList;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

private:
    void showError(const CString& text);
    void holdSettings(const Wykres& graph);

    // The settings text of the graph shown or the profile loaded last.
    CStringArray heldSettings;
};
