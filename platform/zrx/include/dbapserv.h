#pragma once

// The host's application services: the drawing that commands work on.

class ZcDbDatabase;

class ZcDbHostApplicationServices {
public:
    // The current drawing. A default drawing exists from the first use.
    ZcDbDatabase* workingDatabase();
    // Makes another drawing current; the caller keeps owning it. None
    // brings back the services' own drawing.
    void setWorkingDatabase(ZcDbDatabase* db);
};

ZcDbHostApplicationServices* zcdbHostApplicationServices();
