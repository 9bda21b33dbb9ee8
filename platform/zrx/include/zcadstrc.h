#pragma once

// Status codes of the host's object-oriented API. Every call that can fail
// returns one; eOk is success and every failure differs from 0. The support
// library of the plug-in passes these numbers on unchanged and adds a few of
// its own (3, 16, 20, 24, 51, 93, 137, 374), which carry the same meanings
// here so that a number means one thing wherever it is printed.
namespace Zcad {

enum ErrorStatus {
    eOk = 0,
    eNotImplementedYet = 1,
    eNotApplicable = 2,         // the operation does not apply to this object
    eInvalidInput = 3,          // an argument is out of its domain
    eInvalidOpenState = 8,      // closing an object that is not open
    eNullHandle = 11,
    eUnknownHandle = 13,        // no object of the drawing has this handle
    eHandleInUse = 14,
    eNullObjectPointer = 15,
    eNullObjectId = 16,
    eNullEntityPointer = 20,
    eIllegalEntityType = 21,
    eKeyNotFound = 22,          // a name that the table or dictionary does not hold
    eDuplicateKey = 23,
    eInvalidIndex = 24,         // an index outside 0 .. count - 1
    eAlreadyInDb = 26,          // appending an object that already belongs to a drawing
    eInvalidSymbolTableName = 32,
    eWrongDatabase = 35,        // an id of another drawing
    eNotOpenForRead = 44,
    eNotOpenForWrite = 45,      // changing an object that is not open for write
    eNotThatKindOfClass = 46,   // the object is not of the class asked for
    eInvalidResBuf = 51,        // a result-buffer list of the wrong shape
    eRegappIdNotFound = 52,     // extended data for an unregistered application
    eFileNotFound = 70,
    eDuplicateRecordName = 71,
    eUndefinedLineType = 72,    // the linetype file does not define the name
    eBadLinetypeFile = 73,
    eWasErased = 80,            // the object is erased (or already erased)
    eWasNotErased = 81,         // un-erasing an object that is not erased
    eWasOpenForRead = 83,       // a write open while readers hold the object
    eWasOpenForWrite = 84,      // any open while a writer holds the object
    eAtMaxReaders = 85,
    eHadMultipleReaders = 86,   // upgrading while another reader holds it
    eWasNotOpenForWrite = 87,
    eCreateFailed = 93,
    eDegenerateGeometry = 110,  // zero-length directions, coincident points
    eCannotScaleNonUniformly = 111,
    eHatchNotClosed = 112,      // a hatch boundary that does not close
    eNotInDatabase = 137,       // the object has not been appended to a drawing
    eNotInitializedYet = 374,
};

} // namespace Zcad
