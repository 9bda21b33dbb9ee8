/*
 * Creates one multi-line text entity in the drawing and edits it later through a pointer kept
 * between calls. create() leaves the entity closed, so the setters need it open for write again:
 * setAttachment() and setRotation() call reopen() when it is not, while setFont() relies on the
 * caller having opened it. reopen() works from the object id, which the entity receives when
 * create() appends it to a block.
 */
#include "UIS_MText.h"

#include "UI_ModelSpace.h"
#include "UI_SysVar.h"
#include "UI_Tables.h"

#include "zcutmem.h"

UIS_MText::~UIS_MText()
{
    if (_pMTextEnt != nullptr && _pMTextEnt->isNewObject()) delete _pMTextEnt;
    _pMTextEnt = nullptr;
}

double UIS_MText::height() const { return textHeight > 0.0 ? textHeight : defaultTextHeight(); }

double UIS_MText::defaultTextHeight()
{
    double textSize = 0.0;
    CString styleName;
    getRealVar("TextSize", textSize);
    getStringVar("TextStyle", styleName);
    ZcDbTextStyleTableRecord* style = openTextStyle(styleName, ZcDb::kForRead);
    // A style whose height is not fixed stores 0. With TextSize 2.5, a style height of 0 gives 2.5
    // and a style fixed at 3.5 gives 3.5; TextSize also serves when the style cannot be opened.
    if (style == nullptr) return textSize;
    double fixed = style->textSize();
    style->close();
    return fixed > 0.0 ? fixed : textSize;
}

int UIS_MText::create(LPCTSTR contents, const ZcGePoint3d& location, ZcDbBlockTableRecord* owner, double h)
{
    // The height used is kept in textHeight, so a later create() without h repeats it instead of
    // asking the drawing again.
    textHeight = h > 0.0 ? h : height();
    if (_pMTextEnt == nullptr) _pMTextEnt = new ZcDbMText();
    _pMTextEnt->setDatabaseDefaults();
    _pMTextEnt->setContents(contents != nullptr ? contents : "");
    _pMTextEnt->setLocation(location);
    _pMTextEnt->setTextHeight(textHeight);
    bool appended = appendToSpace(_pMTextEnt, owner);
    _pMTextEnt->close();
    return appended ? Zcad::eOk : Zcad::eNullObjectId;
}

ZcDbObjectId UIS_MText::objectId() const
{
    ASSERT(this->_pMTextEnt);
    return _pMTextEnt != nullptr ? _pMTextEnt->objectId() : ZcDbObjectId::kNull;
}

int UIS_MText::close()
{
    if (_pMTextEnt == nullptr) return Zcad::eNullObjectId;
    return _pMTextEnt->close();
}

int UIS_MText::reopen(int mode)
{
    if (_pMTextEnt == nullptr) return Zcad::eNullObjectId;
    ZcDbMText* opened = nullptr;
    Zcad::ErrorStatus es =
        zcdbOpenObject(opened, _pMTextEnt->objectId(), mode == 1 ? ZcDb::kForWrite : ZcDb::kForRead);
    // The pointer changes only on success; after a failed open the old one is still there to
    // supply the id for another try.
    if (es == Zcad::eOk) _pMTextEnt = opened;
    return es;
}

int UIS_MText::setAttachment(int code)
{
    if (_pMTextEnt == nullptr) return Zcad::eNullObjectId;
    if (!_pMTextEnt->isWriteEnabled()) {
        if (int es = reopen(1); es != Zcad::eOk) return es;
    }
    _pMTextEnt->setAttachment(static_cast<ZcDbMText::AttachmentPoint>(code));
    _pMTextEnt->close();
    return Zcad::eOk;
}

int UIS_MText::setRotation(double angle)
{
    if (_pMTextEnt == nullptr) return Zcad::eNullObjectId;
    if (!_pMTextEnt->isWriteEnabled()) {
        if (int es = reopen(1); es != Zcad::eOk) return es;
    }
    return _pMTextEnt->setRotation(angle);
}

int UIS_MText::setFont(LPCTSTR fontName)
{
    if (_pMTextEnt == nullptr) return Zcad::eNullEntityPointer;
    ZTCHAR* contents = _pMTextEnt->contents();
    CString formatted;
    // Font Arial around the contents A1 gives {\fArial;A1}. The braces limit the font change to
    // the enclosed text.
    formatted.Format("{\\f%s;%s}", fontName != nullptr ? fontName : "", contents != nullptr ? contents : "");
    // contents() hands over a string that must be freed here; formatted already holds its own
    // copy.
    zcutDelString(contents);
    _pMTextEnt->setContents(formatted);
    return Zcad::eOk;
}
