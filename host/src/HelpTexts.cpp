/*
 * Keeps the help of the commands as a constant table and looks up one row by command name. Within
 * a row, semicolons part the prompts that follow one another, and "none" marks a command that asks
 * for nothing. The texts are plain copies: nothing here ties a row to the command it describes, so
 * a prompt changed where a command is defined, such as that of OPEN, has to be changed in its row
 * as well, and a new command has no help until a row is added.
 */
#include "HelpTexts.h"

#include "ui/CaselessText.h"

#include <iterator>

namespace host {

namespace {

// One row a command; the prompts as the command line shows them, the
// keywords in brackets.
const HelpText kHelp[] = {
    {"3DPOLY", "draws one 3D polyline", "Specify start point of polyline: ; Specify endpoint of line or [Close/Undo]: until Enter"},
    {"ARC", "draws an arc through three points", "Specify start point of arc: ; Specify second point of arc: ; Specify end point of arc: "},
    {"CIRCLE", "draws a circle", "Specify center point for circle: ; Specify radius of circle: (a number or a point)"},
    {"DIALOG", "runs a dialog template of the loaded applications as a plain dialog", "the template number; then dialog lines (@click, @type, @text, @show, @close, ...)"},
    {"DXFOUT", "saves the drawing as DXF (as SAVEAS)", "Enter the name to save the drawing as (.dxf): "},
    {"ERASE", "erases objects", "Select objects: until Enter (a pick, handle H, W x1,y1 x2,y2, C x1,y1 x2,y2, ALL)"},
    {"EXIT", "ends the session (as QUIT)", "none"},
    {"HELP", "lists the commands, or tells of one", "Enter a command name, or Enter for the list: "},
    {"LAYER", "makes, sets, freezes, thaws, turns off and on, colours layers", "Enter an option [Make/Set/Freeze/Thaw/ON/OFF/Color]: until Enter; then the names (comma lists) or the colour number"},
    {"LINE", "draws line segments", "Specify first point: ; Specify next point or [Close/Undo]: until Enter"},
    {"LIST", "prints type, layer, handle, colour, geometry and extended data of objects", "Select objects: until Enter"},
    {"MENULOAD", "loads the menu group of a .mnu file", "Enter name of menu file to load: (the file chooser, @file PATH, when FILEDIA is 1)"},
    {"MENUUNLOAD", "unloads a menu group", "Enter the name of the menu group to unload: "},
    {"OPEN", "opens a DXF drawing as the working drawing", "Enter the name of the drawing to open (.dxf): (quotes allow blanks)"},
    {"PLINE", "draws one lightweight polyline with line and arc segments", "Specify start point: ; Specify next point or [Arc/Close/Undo]: ; in arcs Specify end point of arc or [Close/Line/Undo]: "},
    {"POINT", "draws a point entity", "Specify a point: "},
    {"QUIT", "ends the session; at the terminal asks first whether to save unsaved changes", "at the terminal with unsaved objects: Save changes to NAME? [Yes/No/Cancel] <Yes>: "},
    {"REDO", "redoes what the last U or UNDO undid", "none"},
    {"REGEN", "regenerates the drawing", "none"},
    {"RENDER", "writes a picture of the current view (or the extents)", "Enter the name of the picture (.png, .svg or .pdf): "},
    {"SAVEAS", "saves the drawing as DXF in its own release (R2000 ... R2018; new drawings R2000), or in the release named first (SAVEAS R2018 NAME)", "Enter the name to save the drawing as (.dxf): "},
    {"SETVAR", "shows and sets a system variable (TEXTSIZE, TEXTSTYLE, FILEDIA, ...)", "Enter variable name or [?]: ; Enter new value for NAME <value>: (Enter keeps it)"},
    {"U", "undoes the last step (a command, or one Draw graph of the graph dialog) and names it", "none"},
    {"UCS", "moves, resets or turns the user coordinate system", "Specify origin of UCS or [Origin/World/Z] <World>: ; after Z: Specify rotation angle about Z axis <90>: "},
    {"UNDO", "undoes a number of steps, or marks, groups and controls them", "Enter the number of operations to undo or [Control/BEgin/End/Mark/Back] <1>: ; after Control: Enter an UNDO control option [All/None/One] <All>: "},
    {"ZOOM", "shows a window of the drawing, or its extents", "Specify corner of window or [Extents/Window]: ; Specify opposite corner: "},
    {"ZRXLOAD", "loads a .zrx application", "the file of the application (a bare name: the one beside cadhost)"},
    {"ZRXUNLOAD", "unloads an application", "the name of the application (Plotvik, Plotvik.zrx or its path)"},
    {"PlotvikInfo", "prints Plotvik's banner", "none"},
    {"PlotvikMenu", "turns Plotvik's menu off and on", "none"},
    {"Wykres", "opens the graph dialog: series, settings, functions, Draw graph", "dialog 25000 (dialog lines); Draw graph: Pick insertion point: "},
    {"Oznacz", "marks picked points with a name and their coordinates", "dialog 25007; after Mark: Pick point: until Enter"},
    {"Aproksymacja", "fits a least-squares line through point entities and writes its equation", "Pick points: (a selection, until Enter)"},
    {"Powierzchnia", "hatches and measures the areas between a graph line and the X axis", "Select graph line: ; Pick first point: ; Pick second point: "},
};

} // namespace

// Searches the table from the top and gives the first row whose name equals the given one,
// whatever the case of the letters: "wykres" finds the row of Wykres. The whole name has to match,
// so "ZOO" does not find ZOOM, and "U" finds its own row rather than UNDO. The result points into
// the constant table, so it stays valid after the call and the caller must not free it.
const HelpText* helpOf(const std::string& name)
{
    // The row is taken by reference because its address is returned; the address of a copy would
    // dangle as soon as the loop moved on. The order of the rows does not matter to the search as
    // long as no two names differ only in case.
    for (const HelpText& help : kHelp)
        if (ui::sameNoCase(help.name, name)) return &help;
    // An empty name ends here too, since no row has one. Callers have to test for null before they
    // read the purpose or the prompts.
    return nullptr;
}

} // namespace host
