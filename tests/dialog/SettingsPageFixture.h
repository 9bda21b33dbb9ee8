/*
 * Drives the settings page with simulated clicks and keys and reads the outcome back as tree text
 * or as a graph. A test shows a graph, finds a leaf by its labels, clicks or types into it, and
 * then compares what the page hands back with what was shown, line by line. The page, its parent
 * window and the profile folder on disk are the state the helpers share. Setup has a fixed order:
 * registry and empty folder, then the plug-in, then the parent window, then the page in it, and
 * last the graph.
 */
#pragma once

// The settings page created as a child of a dialog (the graph dialog's
// template, run as a plain dialog), with a fresh graph shown. The plug-in
// starts on a registry whose install folder is a test folder of the
// process; its "Profile" folder is emptied for every test.

#include "PluginSession.h"
#include "PlotvikResources.h"
#include "Tab_Properties.h"
#include "TestOutput.h"
#include "UI_CheckBox.h"
#include "UI_Combo.h"
#include "UI_Edit.h"
#include "Zc_ColSel_btn.h"
#include "resource.h"

#include "mfc/MessagePump.h"
#include "mfc/Resources.h"
#include "ui/Transcript.h"
#include "win/RegistryFile.h"
#include "win/Windows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

class SettingsPageTest : public PluginSessionTest {
protected:
    // One folder per process: CTest runs the tests in parallel processes,
    // which must not share the profiles they save and load.
    static std::filesystem::path installFolder()
    {
        // The folder goes when the test process ends.
        struct RemovedAtExit {
            std::filesystem::path path =
                testOutput("settings-page") / ("install-" + std::to_string(::getpid()));
            ~RemovedAtExit()
            {
                // The overload with an error code does not throw on a file system error; an
                // exception leaving a destructor would end the process.
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        // Built on the first call and kept until exit, so every test of the process sees the same
        // folder.
        static const RemovedAtExit folder;
        return folder.path;
    }
    static std::filesystem::path profileFolder() { return installFolder() / "Profile"; }

    void SetUp() override
    {
        // SessionTest is named directly, so any SetUp of PluginSessionTest is passed over;
        // startPlugin() is called below, once the registry text and the empty folder are in place.
        SessionTest::SetUp();
        win::useRegistryText("[HKEY_LOCAL_MACHINE\\SOFTWARE\\TORVEL\\Plotvik]\n\"Path\"=\"" + installFolder().string() + "\"\n",
                             "settings-page.reg");
        std::filesystem::remove_all(profileFolder());
        std::filesystem::create_directories(profileFolder());
        startPlugin();
        ASSERT_TRUE(parent.Create(IDD_WYKRES_DLG, nullptr));
        parent.ShowWindow(SW_SHOW);
        page = std::make_unique<Tab_Properties>();
        ASSERT_TRUE(page->Create(Tab_Properties::IDD, &parent));
        page->ShowWindow(SW_SHOW);
        page->showGraph(defaults());
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when there may be no page yet. The
        // child window goes before its parent, while its object still exists.
        if (page) page->DestroyWindow();
        page.reset();
        parent.DestroyWindow();
        SessionTest::TearDown();
    }

    static Wykres defaults()
    {
        Wykres graph;
        graph.init();
        return graph;
    }
    // A graph with every field of the tree changed from its default.
    static Wykres changedGraph()
    {
        Wykres graph = defaults();
        Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
        // Index 1, the Y axis, gets draw off, label on, colour 11, precision 4 and unit 0.75. The
        // precisions run from 3 to 5 because the tree has patterns for 0 to 5 only; a higher one
        // would be clamped and not come back.
        for (int i = 0; i < 3; ++i) {
            axes[i]->setDraw(i != 1);
            axes[i]->setDrawLabel(i == 1);
            axes[i]->setLayer(i == 2 ? "Axes Z" : "Axes");
            axes[i]->setColour(10 + i);
            axes[i]->setPrecision(3 + i);
            axes[i]->setUnit(0.25 * (i + 2));
        }
        // Even slots are the primary grids, each followed by its twin. Slot 8, for instance, gets
        // draw on, label off, unit 10.5, HIDDEN and colour 108.
        for (int slot = 0; slot < Wykres::gridCount; slot += 2) {
            Wykres_Grid* grid = graph.getGrid(slot);
            grid->setDraw(slot % 4 == 0);
            grid->setDrawLabel(slot % 4 != 0);
            grid->setUnit(2.5 + slot);
            grid->setLinetype(slot < 6 ? "DOT" : "HIDDEN");
            grid->setLayer("Grid");
            grid->setColour(100 + slot);
        }
        // The loop leaves the odd slots at their defaults, while collecting from the page fills
        // them from the primaries; without this copy the two graphs would differ there.
        graph.copySettingsToTwins();
        return graph;
    }
    static std::vector<std::string> settingsText(const Wykres& graph)
    {
        CStringArray lines;
        graph.writeSettings(lines);
        std::vector<std::string> text;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) text.emplace_back(lines[i]);
        return text;
    }
    Wykres collected()
    {
        // Starting from defaults makes an unread leaf visible: its field keeps the default value.
        Wykres graph = defaults();
        page->collectSettings(graph);
        return graph;
    }

    std::string text(HTREEITEM item) const { return std::string(page->settingsTree.GetItemText(item)); }
    std::vector<std::string> childTexts(HTREEITEM item) const
    {
        std::vector<std::string> texts;
        for (HTREEITEM c = page->settingsTree.GetChildItem(item); c; c = page->settingsTree.GetNextSiblingItem(c)) texts.push_back(text(c));
        return texts;
    }
    HTREEITEM node(const std::string& label) const
    {
        HTREEITEM root = page->settingsTree.GetRootItem();
        for (HTREEITEM n = page->settingsTree.GetChildItem(root); n; n = page->settingsTree.GetNextSiblingItem(n))
            if (text(n) == label) return n;
        ADD_FAILURE() << "no node " << label;
        return nullptr;
    }
    // The leaf of the node whose text, before its ":", is the label.
    HTREEITEM leaf(const std::string& nodeLabel, const std::string& label) const
    {
        // A leaf with an open editor may show its label without a colon; find() then gives npos
        // and the whole text is compared. "Precision : 0" is cut to "Precision " and loses its
        // trailing space below.
        for (HTREEITEM l = page->settingsTree.GetChildItem(node(nodeLabel)); l; l = page->settingsTree.GetNextSiblingItem(l)) {
            std::string t = text(l);
            t = t.substr(0, t.find(':'));
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (t == label) return l;
        }
        ADD_FAILURE() << "no leaf " << nodeLabel << "/" << label;
        return nullptr;
    }

    mfc::Input input() { return mfc::Input(parent.m_hWnd); }
    static POINT screen(CWnd& window, const RECT& r)
    {
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        window.ClientToScreen(&p);
        return p;
    }
    void clickItem(HTREEITEM item)
    {
        // Opens the parents and scrolls if needed, since an item out of view has no usable
        // rectangle. TRUE below asks for the text's rectangle alone, so the click misses the
        // expand button.
        page->settingsTree.EnsureVisible(item);
        CRect r;
        page->settingsTree.GetItemRect(item, r, TRUE);
        input().click(screen(page->settingsTree, r));
    }
    void click(int id)
    {
        CWnd* control = page->GetDlgItem(id);
        // A failed assertion here returns from click() only; the calling test goes on.
        ASSERT_NE(control, nullptr) << id;
        CRect r;
        control->GetClientRect(r);
        input().click(screen(*control, r));
    }
    void selectProfile(int row)
    {
        CRect r;
        page->profileList.GetItemRect(row, r, LVIR_LABEL);
        input().click(screen(page->profileList, r));
    }

    // Members are destroyed in reverse order, so the resources outlive both the parent dialog and
    // the page.
    mfc::ResourceModule plotvik{"Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader()};
    CDialog parent{IDD_WYKRES_DLG};
    std::unique_ptr<Tab_Properties> page;
};
