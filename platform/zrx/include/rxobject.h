#pragma once

// Run-time classes of host objects: every class of the drawing database
// names its class descriptor, so that code can ask "is this a line?" and
// cast safely without the language's RTTI crossing the plug-in boundary.

class ZcRxClass {
public:
    ZcRxClass(const char* name, const char* dxfName, const ZcRxClass* parent)
        : name_(name), dxfName_(dxfName), parent_(parent) {}
    ZcRxClass(const ZcRxClass&) = delete;
    ZcRxClass& operator=(const ZcRxClass&) = delete;

    const char* name() const { return name_; }
    // The entity type name of entity data lists and selection filters
    // ("LINE", "POINT", ...); empty for classes that are not entities.
    const char* dxfName() const { return dxfName_; }
    const ZcRxClass* myParent() const { return parent_; }
    bool isDerivedFrom(const ZcRxClass* other) const;

private:
    const char* name_;
    const char* dxfName_;
    const ZcRxClass* parent_;
};

class ZcRxObject {
public:
    virtual ~ZcRxObject() = default;
    static ZcRxClass* desc();
    virtual ZcRxClass* isA() const { return desc(); }
    bool isKindOf(const ZcRxClass* cls) const { return cls != nullptr && isA()->isDerivedFrom(cls); }
    static ZcRxObject* cast(const ZcRxObject* obj) { return const_cast<ZcRxObject*>(obj); }
};

// Declares desc(), isA() and cast() of a class; ZCRX_DEFINE_MEMBERS in its
// source file defines the descriptor with its parent and entity type name.
#define ZCRX_DECLARE_MEMBERS(CLASS) \
    static ZcRxClass* desc(); \
    ZcRxClass* isA() const override { return desc(); } \
    static CLASS* cast(const ZcRxObject* obj) \
    { \
        return (obj != nullptr && obj->isKindOf(CLASS::desc())) ? static_cast<CLASS*>(const_cast<ZcRxObject*>(obj)) : nullptr; \
    }

#define ZCRX_DEFINE_MEMBERS(CLASS, PARENT, DXFNAME) \
    ZcRxClass* CLASS::desc() \
    { \
        static ZcRxClass cls(#CLASS, DXFNAME, PARENT::desc()); \
        return &cls; \
    }
