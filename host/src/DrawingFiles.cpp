/*
 * Carries the drawing between files and the session: it opens a DXF file as the working database,
 * saves that database, and renders it to a picture. One object shared by the whole process owns
 * the opened database and remembers its name and a mark of its last unchanged state, which open
 * and save renew and unsavedDrawing compares against. The view and coordinate system travel with
 * the drawing, read from the editor on saving and put back on opening. The commands at the end
 * reach the same methods through one wrapper that asks for a name.
 */
#include "host/DrawingFiles.h"

#include "zrx/Undo.h"

#include "dbapserv.h"
#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "render/RenderDrawing.h"
#include "zadscodes.h"
#include "zceducs.h"
#include "zrx/View.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/Undo.h"

namespace host {

namespace {

// If the current UCS cannot be read, the origin and axes keep the defaults of DrawingView, while
// the centre and size of the view are still taken from the editor.
dxf::DrawingView editorView()
{
    dxf::DrawingView view;
    ZcGeMatrix3d ucs;
    if (zcedGetCurrentUCS(ucs) == Zcad::eOk) {
        ZcGeVector3d z;
        ucs.getCoordSystem(view.ucsOrigin, view.ucsXAxis, view.ucsYAxis, z);
    }
    zrx::View current = zrx::currentView();
    view.viewCenter = current.center;
    view.viewHeight = current.height;
    view.viewWidth = current.width;
    return view;
}

// The reset comes first because the UCS and view set after it would otherwise be lost to it. The
// view holds only X and Y axes, so Z is their cross product: (1,0,0) and (0,1,0) give (0,0,1).
void setEditorView(const dxf::DrawingView& view)
{
    zrx::resetEditor();
    ZcGeMatrix3d ucs;
    ucs.setCoordSystem(view.ucsOrigin, view.ucsXAxis, view.ucsYAxis, view.ucsXAxis.crossProduct(view.ucsYAxis));
    zcedSetCurrentUCS(ucs);
    if (view.hasView()) {
        zrx::View current;
        current.center = view.viewCenter;
        current.width = view.viewWidth;
        current.height = view.viewHeight;
        zrx::setCurrentView(current);
    }
}

// The sheet a session starts with shows nothing in particular; until a
// zoom or an opened drawing sets the view, a picture shows the extents.
bool viewIsUntouchedSheet()
{
    // A default View stands for the starting sheet. The comparison is exact, so a pan or zoom that
    // changes any of these four numbers counts as a view that was set.
    zrx::View current = zrx::currentView(), sheet;
    return current.center.x == sheet.center.x && current.center.y == sheet.center.y && current.width == sheet.width &&
           current.height == sheet.height;
}

// Builds a command that asks for one name and hands it to the step. No answer gives RTCAN; an
// empty name, or a step that returns false, gives RTERROR. The answer "" in quotes becomes empty
// and is refused too.
zrx::HostCommand fileCommand(const char* prompt, bool (*step)(const std::string&))
{
    return [prompt, step](zrx::CommandInput& input) {
        std::optional<std::string> answer = input.answer(prompt);
        if (!answer) return RTCAN;
        std::string path = *answer;
        // A name in quotes may hold spaces.
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
        if (path.empty()) {
            zrx::printLine("A file name is needed.");
            return RTERROR;
        }
        return step(path) ? RTNORM : RTERROR;
    };
}

} // namespace

DrawingFiles& DrawingFiles::instance()
{
    static DrawingFiles files;
    return files;
}

// The database must not stay the working one once opened_ deletes it. Another working database is
// left in place.
DrawingFiles::~DrawingFiles()
{
    if (opened_ && zcdbHostApplicationServices()->workingDatabase() == opened_.get())
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

bool DrawingFiles::open(const std::string& path)
{
    // The file is read into a local first, so a failed read returns with the current drawing, its
    // name and its mark untouched.
    dxf::OpenedDrawing drawing;
    try {
        drawing = dxf::openDxf(path);
    } catch (const dxf::DxfError& e) {
        zrx::printError(std::string("Cannot open the drawing: ") + e.what());
        return false;
    }
    // The new drawing becomes the working one before the earlier opened
    // drawing goes away.
    std::unique_ptr<ZcDbDatabase> earlier = std::move(opened_);
    opened_ = std::move(drawing.database);
    kept_ = std::move(drawing.kept);
    codePage_ = drawing.codePage;
    zcdbHostApplicationServices()->setWorkingDatabase(opened_.get());
    earlier.reset();
    setEditorView(drawing.view);
    name_ = path;
    // Comes after the switch of the working database, since the mark is taken from whichever
    // database is working now.
    markUnchanged();
    zrx::printLinef("Opened %s: %d entities.", path.c_str(), drawing.entities);
    for (const std::string& warning : drawing.warnings) zrx::printLine("Warning: " + warning + ".");
    if (!drawing.skipped.empty())
        zrx::printLine("Left out what the drawing cannot hold: " + dxf::skippedSummary(drawing) + ".");
    return true;
}

bool DrawingFiles::save(const std::string& path, const std::string& version)
{
    dxf::LeftOut leftOut;
    try {
        ZcDbDatabase* working = zcdbHostApplicationServices()->workingDatabase();
        // What was kept from the opened file belongs to that drawing alone, so it is passed only
        // while that drawing is the working one. For any other database the pointer is null.
        leftOut = dxf::saveDxf(*working, editorView(), path, working == opened_.get() ? kept_.get() : nullptr, version);
    } catch (const dxf::DxfError& e) {
        zrx::printError(std::string("Cannot save the drawing: ") + e.what());
        return false;
    }
    // Reached only after a successful write: a failed save keeps the old name and mark, so unsaved
    // changes are still reported.
    name_ = path;
    markUnchanged();
    zrx::printLine("Saved " + path + ".");
    if (!leftOut.empty()) zrx::printLine("Left out what the file cannot hold: " + dxf::countsSummary(leftOut) + ".");
    return true;
}

void DrawingFiles::markUnchanged()
{
    markedDrawing_ = zcdbHostApplicationServices()->workingDatabase();
    markedSeed_ = markedDrawing_ ? markedDrawing_->handseed().value() : 0;
    markedMoves_ = zrx::undoMoves();
}

// Every object added to a drawing takes the next handle, so a seed that
// moved on means objects were added.
std::optional<std::string> DrawingFiles::unsavedDrawing() const
{
    // The drawing counts as unchanged only if the database, its handle seed and the count of undo
    // moves all equal the mark. With a seed marked at 80, one added object moves it to 81 and the
    // name is returned; an undo or redo that moves the count does the same. No working database
    // means nothing to save.
    const ZcDbDatabase* drawing = zcdbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr ||
        (drawing == markedDrawing_ && drawing->handseed().value() == markedSeed_ && zrx::undoMoves() == markedMoves_))
        return std::nullopt;
    return name_;
}

bool DrawingFiles::render(const std::string& path, int width, int height)
{
    render::RenderOptions options;
    options.width = width;
    options.height = height;
    options.codePage = codePage(zcdbHostApplicationServices()->workingDatabase());
    options.kept = kept(zcdbHostApplicationServices()->workingDatabase());
    // On the untouched sheet options.view stays unset, which leaves the picture to the extents;
    // otherwise the corners of the current view bound it.
    if (!viewIsUntouchedSheet()) {
        zrx::View view = zrx::currentView();
        options.view = render::Window{view.lowerLeft().x, view.lowerLeft().y, view.upperRight().x, view.upperRight().y};
    }
    render::PageMapping drawn;
    try {
        drawn = render::renderDrawing(*zcdbHostApplicationServices()->workingDatabase(), path, options);
    } catch (const render::RenderError& e) {
        zrx::printError(std::string("Cannot render the drawing: ") + e.what());
        return false;
    }
    zrx::printLine("Rendered " + path + ".");
    if (drawn.referencesLeftOut > 0)
        zrx::printLinef("Left out of the picture: %ld nested block references (deeper than 16 or too many).",
                        drawn.referencesLeftOut);
    if (drawn.arraysSimplified > 0)
        zrx::printLinef("Simplified in the picture: %ld of the arrays of block references (more copies in view than the "
                        "picture shows, or copies smaller than a pixel) drawn as their outlines and first copies.",
                        drawn.arraysSimplified);
    if (drawn.textsAsBoxes > 0)
        zrx::printLinef("Simplified in the picture: %ld of the texts, larger than the font library draws, drawn as their boxes.",
                        drawn.textsAsBoxes);
    if (drawn.textsLeftOut > 0)
        zrx::printLinef("Left out of the picture: %ld of the texts, smaller than a thousandth of a pixel.", drawn.textsLeftOut);
    return true;
}

void addDrawingFileCommands(zrx::HostCommands& commands)
{
    // These wrappers capture nothing, so they convert to the plain function pointer fileCommand
    // takes, and they fill in the default version and picture size.
    auto open = [](const std::string& path) { return DrawingFiles::instance().open(path); };
    auto save = [](const std::string& path) { return DrawingFiles::instance().save(path); };
    auto render = [](const std::string& path) { return DrawingFiles::instance().render(path); };
    commands.add("OPEN", fileCommand("Enter the name of the drawing to open (.dxf): ", open));
    // SAVEAS R2018 NAME saves in that release (R2000 ... R2018).
    auto saveAs = [](const std::string& answer) {
        // For "R2018 a.dxf" the blank is at 5, "R2018" gives a version code and the name starts at
        // 6. If the first word is no release, or only blanks follow it, the whole answer is the
        // name, so "my plan.dxf" needs no quotes.
        std::size_t blank = answer.find(' ');
        std::string version = blank != std::string::npos ? dxf::versionCode(answer.substr(0, blank)) : std::string();
        std::size_t start = version.empty() ? std::string::npos : answer.find_first_not_of(' ', blank);
        if (start == std::string::npos) return DrawingFiles::instance().save(answer);
        std::string path = answer.substr(start);
        // fileCommand strips quotes only around the whole answer, so those around the name alone,
        // as in R2018 "my plan.dxf", are still here.
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
        return DrawingFiles::instance().save(path, version);
    };
    commands.add("SAVEAS", fileCommand("Enter the name to save the drawing as (.dxf): ", saveAs));
    commands.add("DXFOUT", fileCommand("Enter the name to save the drawing as (.dxf): ", save));
    commands.add("RENDER", fileCommand("Enter the name of the picture (.png, .svg or .pdf): ", render));
}

} // namespace host
