#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "dbopencheck.h"

std::string ZcDbOpenObjectReport::describe() const
{
    char hex[17] = "";
    handle.getIntoAsciiBuffer(hex, sizeof hex);
    std::string text = className + " " + hex;
    if (writer) return text + " open for write";
    return text + " open for read" + (readers > 1 ? " (" + std::to_string(readers) + " readers)" : "");
}

std::vector<ZcDbOpenObjectReport> zcdbStandInCloseOpenObjects(ZcDbDatabase* db)
{
    if (db == nullptr) db = zcdbHostApplicationServices()->workingDatabase();
    std::vector<ZcDbOpenObjectReport> reports;
    for (ZcDbObject* object : ZcDbInternals::openObjects(db)) {
        ZcDbOpenObjectReport report;
        report.handle = object->handle();
        report.className = object->isA()->name();
        report.readers = ZcDbInternals::readers(object);
        report.writer = ZcDbInternals::writer(object);
        reports.push_back(report);
        ZcDbInternals::forceClose(object);
    }
    return reports;
}
