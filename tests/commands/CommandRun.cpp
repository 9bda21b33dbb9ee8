/*
 * Runs a script that saves a DXF file, has that file audited, then opens it and lists its
 * model-space entity ids. The static helpers work from that result alone, opening one entity at a
 * time and passing over those that do not open.
 */
#include "CommandRun.h"

#include "IndependentReader.h"

#include <map>

CommandRunTest::Saved CommandRunTest::runAndSave(const std::string& script)
{
    Saved saved;
    std::string path = (folder_ / "drawing.dxf").string();
    saved.run = runScript(script, {"--save", path});
    IndependentReaderRun audit = checkWithIndependentReader({path});
    saved.audit = audit.output;
    saved.auditStatus = audit.status;
    saved.drawing = dxf::openDxf(path);
    ZcDbBlockTableRecord* space = nullptr;
    // When model space does not open, entities stays empty and kinds returns an empty string.
    if (zcdbOpenObject(space, saved.drawing.database->modelSpaceId(), ZcDb::kForRead) == Zcad::eOk) {
        saved.entities = space->entityIds();
        space->close();
    }
    return saved;
}

std::vector<ZcDbObjectId> CommandRunTest::ofKind(const Saved& saved, const std::string& kind)
{
    std::vector<ZcDbObjectId> out;
    for (ZcDbObjectId id : saved.entities) {
        Opened<ZcDbEntity> entity(id);
        if (entity && kind == entity->isA()->dxfName()) out.push_back(id);
    }
    return out;
}

std::string CommandRunTest::kinds(const Saved& saved)
{
    // The map sorts by DXF name, so drawing order does not matter: LINE, HATCH, LINE gives
    // "HATCH=1 LINE=2".
    std::map<std::string, int> counts;
    for (ZcDbObjectId id : saved.entities) {
        Opened<ZcDbEntity> entity(id);
        if (entity) ++counts[entity->isA()->dxfName()];
    }
    std::string out;
    for (const auto& [kind, n] : counts) out += (out.empty() ? "" : " ") + kind + "=" + std::to_string(n);
    return out;
}
