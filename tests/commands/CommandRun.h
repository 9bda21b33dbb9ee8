#pragma once

// Runs the plug-in's commands in cadhost on a script (strict, and the
// session must be clean: no error, no object left open), saves the drawing,
// has Debian's ezdxf audit the file (no error, no fix) and reads it back,
// so that a test checks what a drafter would find in the saved drawing.

#include "CadHostTest.h"

#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dxf/DxfFile.h"

#include <memory>
#include <string>
#include <vector>

class CommandRunTest : public CadHostTest {
protected:
    struct Saved {
        Run run;
        std::string audit;       // what ezdxf said
        int auditStatus = -1;    // 0: no error and no fix
        dxf::OpenedDrawing drawing;
        std::vector<ZcDbObjectId> entities; // model space, in drawing order
    };

    // The script, then the drawing saved as DXF, audited and read back.
    Saved runAndSave(const std::string& script);

    // The model-space entities of one DXF kind ("LINE", "MTEXT", ...), in
    // drawing order.
    static std::vector<ZcDbObjectId> ofKind(const Saved& saved, const std::string& kind);
    // "LINE=1 MTEXT=2 POINT=4": the kinds of the saved drawing with counts.
    static std::string kinds(const Saved& saved);
};

// An entity of the read-back drawing, open for read while this lives.
template <class T>
class Opened {
public:
    explicit Opened(ZcDbObjectId id)
    {
        T* object = nullptr;
        if (zcdbOpenObject(object, id, ZcDb::kForRead) == Zcad::eOk) object_ = object;
    }
    ~Opened()
    {
        if (object_ != nullptr) object_->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};
