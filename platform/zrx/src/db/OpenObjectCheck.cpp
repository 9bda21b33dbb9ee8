/*
 * Reports the objects still open in a database and closes them by force. Each report is filled
 * before its object is closed, because the reader count and writer flag are read from the live
 * object.
 */
#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "zrx/OpenObjects.h"

std::string zrx::OpenObjectReport::describe() const
{
    char hex[17] = "";
    handle.getIntoAsciiBuffer(hex, sizeof hex);
    std::string text = className + " " + hex;
    // A writer is reported without a reader count; readers are counted in the text only from two
    // up.
    if (writer) return text + " open for write";
    return text + " open for read" + (readers > 1 ? " (" + std::to_string(readers) + " readers)" : "");
}

std::vector<zrx::OpenObjectReport> zrx::closeOpenObjects(ZcDbDatabase* db)
{
    // Null stands for the working database, which is created if none is set.
    if (db == nullptr) db = zcdbHostApplicationServices()->workingDatabase();
    std::vector<zrx::OpenObjectReport> reports;
    for (ZcDbObject* object : ZcDbInternals::openObjects(db)) {
        zrx::OpenObjectReport report;
        report.handle = object->handle();
        report.className = object->isA()->name();
        report.readers = ZcDbInternals::readers(object);
        report.writer = ZcDbInternals::writer(object);
        reports.push_back(report);
        ZcDbInternals::forceClose(object);
    }
    return reports;
}
