/*
 * Lists the profile files of one folder by title and builds the path that belongs to a title.
 * Folder and extension are asked of UI_AppSettings at each use, so the list and the paths agree.
 */
#include "W_Props_Profiles_Lst.h"

#include "UI_AppSettings.h"
#include "UI_File.h"

CString W_Props_Profiles_Lst::profileFolder()
{
    return UI_AppSettings::getInstance().getPath() + "\\Profile";
}

CString W_Props_Profiles_Lst::profilePath(const CString& name)
{
    return profileFolder() + "\\" + name + "." + UI_AppSettings::getInstance().getProfileExtension();
}

void W_Props_Profiles_Lst::PreSubclassWindow()
{
    // The base class goes first, and the column must exist before refreshProfiles inserts rows.
    UI_DataGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(client);
    InsertColumn(0, "Profil", LVCFMT_LEFT, client.Width() - 5);
    refreshProfiles();
}

void W_Props_Profiles_Lst::refreshProfiles()
{
    // Emptying first keeps a repeated refresh from doubling the rows.
    DeleteAllItems();
    CStringArray names;
    UI_File folder(profileFolder());
    folder.listFileTitles(UI_AppSettings::getInstance().getProfileExtension(), names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) insertRow(static_cast<int>(i), names[i]);
}

CString W_Props_Profiles_Lst::selectedProfile() const
{
    const int row = GetNextItem(-1, LVNI_SELECTED);
    return row < 0 ? CString() : GetItemText(row, 0);
}
