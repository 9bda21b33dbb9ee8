#pragma once

#include "UI_DataGrid.h"

// The profile list of the settings page: one column "Profil", one row per
// profile file of the profile folder, named without its extension; no
// insertion row and no cell editors.
class W_Props_Profiles_Lst : public UI_DataGrid {
public:
    // The install folder followed by "\Profile" (no separator after it,
    // so that the file dialog can start there).
    static CString profileFolder();
    // The profile folder, "\", the name, "." and the profile extension.
    static CString profilePath(const CString& name);

    // Refills the list from the profile folder, in the order found.
    void refreshProfiles();
    // The name in the selected row; empty when no row is selected.
    CString selectedProfile() const;

protected:
    // Binding adds the column and fills the list.
    void PreSubclassWindow() override;
};
