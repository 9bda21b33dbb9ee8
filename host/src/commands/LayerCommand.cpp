/*
 * Runs the LAYER command as a loop of options on the working drawing's layer table. layer() reads
 * a keyword, runOption asks for what that option needs, and the work goes to makeLayer, setCurrent
 * or, for lists of names, changeLayers. Layers are found by name through layerId, where a null id
 * means not found. Tables and records are closed again before the next prompt.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "dbapserv.h"
#include "dbdatabase.h"
#include "dbsymtb.h"
#include "zcedinput.h"
#include "zrx/CommandLine.h"

#include <functional>
#include <string>
#include <vector>

namespace host::commands {

namespace {

ZcDbDatabase* drawing() { return zcdbHostApplicationServices()->workingDatabase(); }

// The result of getAt is not looked at: a missing name and a table that cannot be opened both come
// back as the null id.
ZcDbObjectId layerId(const std::string& name)
{
    ZcDbLayerTable* table = nullptr;
    ZcDbObjectId id;
    if (drawing()->getLayerTable(table, ZcDb::kForRead) != Zcad::eOk) return id;
    table->getAt(name.c_str(), id);
    table->close();
    return id;
}

std::vector<std::string> nameList(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    // The comma added at the end pushes out the last name, and empty pieces are dropped: "A,,B"
    // gives A and B.
    for (char c : text + ",") {
        if (c != ',') {
            name += c;
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    return names;
}

// Changes every named layer; a name of no layer, and a change the layer
// refuses, are reported and the others still change.
void changeLayers(const std::string& names, const char* refusal,
                  const std::function<bool(ZcDbLayerTableRecord&, bool isCurrent)>& change)
{
    for (const std::string& name : nameList(names)) {
        ZcDbLayerTableRecord* layer = nullptr;
        ZcDbObjectId id = layerId(name);
        // The null test comes first so that no open is tried with a null id.
        if (id.isNull() || zcdbOpenObject(layer, id, ZcDb::kForWrite) != Zcad::eOk) {
            zrx::printLine("Cannot find layer \"" + name + "\".");
            continue;
        }
        // The callback gets the open record and whether it is the current layer, and answers false
        // to refuse; the record is closed either way.
        if (!change(*layer, id == drawing()->clayer())) zrx::printLine(std::string(refusal) + " \"" + name + "\".");
        layer->close();
    }
}

// Any result but RTNORM counts as a cancel, and name is then left as it was.
bool askName(const char* prompt, std::string& name)
{
    char text[256];
    int rc = zcedGetString(1, prompt, text, sizeof text);
    if (rc != RTNORM) return false;
    name = text;
    return true;
}

// A name that already exists is no error: creation is skipped and that layer just becomes current.
bool makeLayer(const std::string& name)
{
    ZcDbObjectId id = layerId(name);
    if (id.isNull()) {
        ZcDbLayerTable* table = nullptr;
        if (drawing()->getLayerTable(table, ZcDb::kForWrite) != Zcad::eOk) return false;
        auto* layer = new ZcDbLayerTableRecord();
        Zcad::ErrorStatus es = layer->setName(name.c_str());
        // The record is added only if it accepted the name. Until add succeeds the table does not
        // own it, so the failing path deletes it.
        if (es == Zcad::eOk) es = table->add(id, layer);
        table->close();
        if (es != Zcad::eOk) {
            delete layer;
            zrx::printLine("\"" + name + "\" cannot name a layer.");
            return false;
        }
        layer->close();
    }
    return drawing()->setClayer(id) == Zcad::eOk;
}

bool setCurrent(const std::string& name)
{
    ZcDbObjectId id = layerId(name);
    if (id.isNull()) {
        zrx::printLine("Cannot find layer \"" + name + "\".");
        return false;
    }
    ZcDbLayerTableRecord* layer = nullptr;
    // The frozen flag is read only when the open succeeded, and the record is closed before the
    // layer is made current.
    bool frozen = zcdbOpenObject(layer, id, ZcDb::kForRead) == Zcad::eOk && layer->isFrozen();
    if (layer != nullptr) layer->close();
    if (frozen) {
        zrx::printLine("Cannot set the frozen layer \"" + name + "\" current.");
        return false;
    }
    return drawing()->setClayer(id) == Zcad::eOk;
}

// One option of the command; false when its prompt was cancelled.
bool runOption(const std::string& option)
{
    std::string names;
    if (option == "Make") {
        if (!askName("Enter name for new layer (becomes the current layer): ", names)) return false;
        makeLayer(names);
    } else if (option == "Set") {
        if (!askName("Enter layer name to make current: ", names)) return false;
        setCurrent(names);
    } else if (option == "Freeze" || option == "Thaw") {
        bool freeze = option == "Freeze";
        if (!askName(freeze ? "Enter name list of layer(s) to freeze: " : "Enter name list of layer(s) to thaw: ", names))
            return false;
        changeLayers(names, "Cannot freeze the current layer", [freeze](ZcDbLayerTableRecord& layer, bool isCurrent) {
            // With layer 0 current, freezing "0,WALLS" reports 0 and still freezes WALLS; thawing
            // the current layer is not refused.
            if (freeze && isCurrent) return false;
            layer.setIsFrozen(freeze);
            return true;
        });
    } else if (option == "ON" || option == "OFF") {
        bool off = option == "OFF";
        if (!askName(off ? "Enter name list of layer(s) to turn off: " : "Enter name list of layer(s) to turn on: ", names))
            return false;
        changeLayers(names, "", [off](ZcDbLayerTableRecord& layer, bool) {
            layer.setIsOff(off);
            return true;
        });
    } else if (option == "Color") {
        int index = 0;
        // The prompt itself turns away Enter, zero and negative numbers, which leaves just the
        // upper bound to test: 300 gets the message, no names are asked for, and the command goes
        // on.
        zcedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
        if (zcedGetInt("Enter color number (1-255): ", &index) != RTNORM) return false;
        if (index > 255) {
            zrx::printLine("Colour numbers run from 1 to 255.");
            return true;
        }
        if (!askName("Enter name list of layer(s) for the color: ", names)) return false;
        ZcCmColor color;
        color.setColorIndex(static_cast<std::uint16_t>(index));
        changeLayers(names, "", [&color](ZcDbLayerTableRecord& layer, bool) { return layer.setColor(color) == Zcad::eOk; });
    }
    return true;
}

} // namespace

// Options until Enter: Make (make and set current), Set, Freeze, Thaw, ON,
// OFF and Color, each followed by its layer names (a comma list where
// several are taken).
int layer()
{
    for (;;) {
        // Set anew on each round because the keywords hold for one prompt only; without
        // RSG_NONULL, Enter comes back as RTNONE and ends the command normally.
        zcedInitGet(0, "Make Set Freeze Thaw ON OFF Color");
        char option[16];
        int rc = zcedGetKword("Enter an option [Make/Set/Freeze/Thaw/ON/OFF/Color]: ", option, sizeof option);
        if (rc == RTNONE) return RTNORM;
        if (rc != RTNORM) return endedBy(rc);
        // Cancelling at an option's own prompt also leaves the command; changes made by earlier
        // options stay.
        if (!runOption(option)) return endedBy(RTCAN);
    }
}

} // namespace host::commands
