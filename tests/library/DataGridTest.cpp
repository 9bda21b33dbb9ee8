// The data grid and its in-place editors, worked as a person works them:
// clicks on cells, typing, Enter, Escape, Delete and the "*" button.

#include "ControlsHost.h"
#include "LibraryFixture.h"
#include "UI_DG_B_InsertRow.h"
#include "UI_DG_E_Numeric.h"
#include "UI_DataGrid.h"
#include "win/Session.h"

namespace {

// A grid of the point list's shape: " ", X, Y; one point row holding 1.5000
// and 2.0000 in numeric cells, then the insertion row with the "*" button.
class DataGridTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        host.bind(grid, IDC_HOST_LIST);
        grid.InsertColumn(0, " ", LVCFMT_LEFT, 20);
        grid.InsertColumn(1, "X", LVCFMT_LEFT, 70);
        grid.InsertColumn(2, "Y", LVCFMT_LEFT, 70);
        grid.createInsertButton();
        ASSERT_EQ(grid.insertRowFormatted(0, " DD", 1.5, 2.0), 0);
        grid.makeNumericCell(0, 1);
        grid.makeNumericCell(0, 2);
    }
    void TearDown() override
    {
        win::resetSession();
        LibraryTest::TearDown();
    }

    void clickCell(int row, int column)
    {
        CRect cell;
        grid.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        host.click(grid, cell);
    }
    CString cell(int row, int column) { return grid.GetItemText(row, column); }

    ControlsHost host;
    UI_DataGrid grid;
};

TEST_F(DataGridTest, BindingSwitchesOnGridLines)
{
    EXPECT_TRUE(grid.GetExtendedStyle() & LVS_EX_GRIDLINES);
}

TEST_F(DataGridTest, ANumericCellOpensAnEditorWithTheWholeTextSelected)
{
    clickCell(0, 1);
    ASSERT_NE(grid.editEditor, nullptr);
    EXPECT_NE(dynamic_cast<UI_DG_E_Numeric*>(grid.editEditor), nullptr);
    EXPECT_EQ(grid.editEditor->windowText(), "1.5000");
    int start = -1, end = -1;
    grid.editEditor->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    EXPECT_EQ(CWnd::GetFocus(), grid.editEditor);
}

TEST_F(DataGridTest, EnterInANumericEditorWritesWhatItReads)
{
    struct Case {
        const char* typed;
        const char* written; // where it comes from
    };
    const Case cases[] = {
        {"3,5", "3,5"},   // the comma is converted only when the owner reads the number
        {"", "0.000"},    // an emptied editor
        {"abc", "1.5000"}, // not a number: the text the editor started with
        {"1e309", "1.5000"}, // beyond the largest number
        {"-inf", "1.5000"},
        {"-nan", "1.5000"},
        {"0x1A", "1.5000"}, // hexadecimal
        {"-1e308", "-1e308"}, // the largest numbers are numbers
    };
    for (const Case& c : cases) {
        grid.SetItemText(0, 1, "1.5000");
        clickCell(0, 1);
        host.key(VK_DELETE); // the whole text is selected
        host.type(c.typed);
        host.key(VK_RETURN, '\r');
        EXPECT_EQ(grid.editEditor, nullptr) << c.typed;
        EXPECT_EQ(cell(0, 1), c.written) << c.typed;
    }
}

TEST_F(DataGridTest, EscapeInAnyEditorRestoresTheCell)
{
    grid.makeTextCell(0, 0);
    for (int column : {0, 1}) {
        const CString before = cell(0, column);
        clickCell(0, column);
        host.type("changed");
        host.key(VK_ESCAPE, 0x1B);
        EXPECT_EQ(grid.editEditor, nullptr);
        EXPECT_EQ(cell(0, column), before) << column;
    }
}

TEST_F(DataGridTest, DeleteRemovesTheCharacterAfterTheCaretAndNothingAtTheEnd)
{
    clickCell(0, 2);
    host.key(VK_END);
    host.key(VK_DELETE);
    EXPECT_EQ(grid.editEditor->windowText(), "2.0000") << "at the end Delete changes nothing";
    host.key(VK_LEFT);
    host.key(VK_DELETE);
    EXPECT_EQ(grid.editEditor->windowText(), "2.000") << "before the last character it removes that character";
    int start = -1, end = -1;
    grid.editEditor->GetSel(start, end);
    EXPECT_EQ(start, 5);
}

TEST_F(DataGridTest, OpeningAnotherEditorCommitsTheOpenOne)
{
    clickCell(0, 1);
    host.key(VK_DELETE);
    host.type("7");
    clickCell(0, 2);
    EXPECT_EQ(cell(0, 1), "7");
    ASSERT_NE(grid.editEditor, nullptr);
    EXPECT_EQ(grid.editEditor->windowText(), "2.0000");
    EXPECT_EQ(grid.currentColumn, 2);
}

TEST_F(DataGridTest, TheStarButtonInsertsAboveTheInsertionRowAndMovesToTheLastRow)
{
    ASSERT_NE(grid.insertButton, nullptr);
    EXPECT_EQ(grid.insertButton->row, 1);
    CRect button;
    grid.insertButton->GetWindowRect(button);
    host.input().click(POINT{button.CenterPoint().x, button.CenterPoint().y});

    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(cell(0, 1), "1.5000");
    EXPECT_EQ(cell(1, 1), "") << "the new row stands above the insertion row";
    EXPECT_EQ(grid.insertButton->row, 2);
    CRect expected = grid.cellRect(2, 0, FALSE);
    grid.ClientToScreen(expected);
    grid.insertButton->GetWindowRect(button);
    EXPECT_EQ(button.top, expected.top) << "the button sits in the first cell of the last row";
    EXPECT_EQ(button.left, expected.left);
}

TEST_F(DataGridTest, WithRedrawHeldOffTheButtonMovesOnceWhenRedrawComesBack)
{
    grid.SetRedraw(FALSE);
    for (int i = 0; i < 5; ++i) grid.insertRowFormatted(grid.GetItemCount() - 1, " D", 1.0 * i);
    EXPECT_EQ(grid.insertButton->row, 1) << "held where it was";
    grid.SetRedraw(TRUE);
    ASSERT_EQ(grid.GetItemCount(), 7);
    EXPECT_EQ(grid.insertButton->row, 6);
    CRect button, expected = grid.cellRect(6, 0, FALSE);
    grid.ClientToScreen(expected);
    grid.insertButton->GetWindowRect(button);
    EXPECT_EQ(button.top, expected.top) << "in the first cell of the last row";
}

TEST_F(DataGridTest, DeletingTheLastRowMakesTheRowAboveTheInsertionRow)
{
    grid.deleteRow(grid.GetItemCount() - 1);
    EXPECT_EQ(grid.GetItemCount(), 1);
    EXPECT_EQ(grid.insertButton->row, 0);
    CRect button, expected = grid.cellRect(0, 0, FALSE);
    grid.ClientToScreen(expected);
    grid.insertButton->GetWindowRect(button);
    EXPECT_EQ(button.top, expected.top);
}

TEST_F(DataGridTest, DeletingAllRowsTakesTheCellRecordsAndTheOwnerMakesTheInsertionRowAgain)
{
    clickCell(0, 1);
    grid.DeleteAllItems();
    EXPECT_EQ(grid.GetItemCount(), 0);
    grid.insertRow(0, "");
    EXPECT_EQ(grid.insertButton->row, 0) << "the button moves to the new insertion row";
    EXPECT_EQ(grid.cellOf(0, 1)->isEdit, 0) << "a new row's cells have no editor";
}

TEST_F(DataGridTest, FormattedRowsWriteEachKindAndCopyThePreviousColumn)
{
    grid.InsertColumn(3, "L", LVCFMT_LEFT, 40);
    const int row = grid.insertRowFormatted(0, "IS.D", 7, "seven", 9.25);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(cell(0, 0), "7");
    EXPECT_EQ(cell(0, 1), "seven");
    EXPECT_EQ(cell(0, 2), "seven");
    EXPECT_EQ(cell(0, 3), "9.2500");
    EXPECT_EQ(grid.insertRow(-1, "x"), -1);
}

TEST_F(DataGridTest, CellRecordsHoldWhatMakeTextCellAndMakeNumericCellGaveThemInAnyOrder)
{
    // A row's records are made when first asked for; they must hold what
    // records made with the row would hold after the same calls. Row 0 of
    // the fixture is the point row, row 1 the insertion row.
    struct Expected {
        int isEdit, isNumeric, row, column;
    };
    auto records = [&](int row) {
        std::vector<Expected> seen;
        for (int column = 0; column < 3; ++column) {
            const UI_DG_Cell* c = grid.cellOf(row, column);
            if (!c) return seen;
            seen.push_back({c->isEdit, c->isNumeric, c->row, c->column});
            EXPECT_EQ(c->isCombo + c->isCheck, 0);
        }
        EXPECT_EQ(grid.cellOf(row, 3), nullptr) << "one record per column";
        return seen;
    };
    auto same = [](const std::vector<Expected>& a, const std::vector<Expected>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].isEdit != b[i].isEdit || a[i].isNumeric != b[i].isNumeric || a[i].row != b[i].row || a[i].column != b[i].column)
                return false;
        return true;
    };
    EXPECT_TRUE(same(records(0), {{0, 0, -1, -1}, {1, 1, 0, 1}, {1, 1, 0, 2}}));
    EXPECT_TRUE(same(records(1), {{0, 0, -1, -1}, {0, 0, -1, -1}, {0, 0, -1, -1}}));

    // A text cell made again after its numeric making stays numeric; a
    // column past the records is left alone.
    grid.insertRow(0, "");
    grid.makeNumericCell(0, 2);
    grid.makeTextCell(0, 2);
    grid.makeTextCell(0, 7);
    EXPECT_TRUE(same(records(0), {{0, 0, -1, -1}, {0, 0, -1, -1}, {1, 1, 0, 2}}));

    // Made at two indexes of one row (a row inserted above in between),
    // each record keeps the index it was given.
    grid.insertRow(0, "");
    grid.makeTextCell(0, 1);
    grid.insertRow(0, "");
    grid.makeNumericCell(1, 2);
    EXPECT_TRUE(same(records(1), {{0, 0, -1, -1}, {1, 0, 0, 1}, {1, 1, 1, 2}}));

    // Records asked for before the cells are made take the makings after.
    grid.insertRow(0, "");
    ASSERT_NE(grid.cellOf(0, 0), nullptr);
    grid.makeTextCell(0, 0);
    EXPECT_TRUE(same(records(0), {{1, 0, 0, 0}, {0, 0, -1, -1}, {0, 0, -1, -1}}));

    // Records that the owner gave the row itself are the ones the cells are
    // made in, also right after the row's insertion.
    grid.insertRow(0, "");
    auto* own = new UI_DG_Row(3);
    grid.SetItemData(0, reinterpret_cast<DWORD_PTR>(own));
    grid.makeNumericCell(0, 1);
    EXPECT_EQ(grid.GetItemData(0), reinterpret_cast<DWORD_PTR>(own));
    EXPECT_TRUE(same(records(0), {{0, 0, -1, -1}, {1, 1, 0, 1}, {0, 0, -1, -1}}));
}

TEST_F(DataGridTest, AClickOutsideTheCellsOpensNothingAndTabIsSwallowed)
{
    CRect client;
    grid.GetClientRect(client);
    host.input().click(ControlsHost::screen(grid, CRect(5, client.bottom - 3, 6, client.bottom - 2)));
    EXPECT_EQ(grid.editEditor, nullptr);
    clickCell(0, 1);
    host.key(VK_TAB, '\t');
    EXPECT_NE(grid.editEditor, nullptr) << "Tab neither moves the focus nor commits";
    EXPECT_EQ(CWnd::GetFocus(), grid.editEditor);
}

} // namespace
