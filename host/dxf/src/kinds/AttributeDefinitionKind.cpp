// ATTDEF: the definition of an attribute in a block, a single line of
// text (AcDbText) with its tag, prompt and flags (70: 1 invisible,
// 2 constant). A constant attribute has no ATTRIB in the references: its
// value (1) shows in every reference of the block, drawn as the text of
// an attribute. The others are only the template of the references'
// attributes and are not drawn. Kept as its groups.
#include "KeptDrawn.h"
#include "Kinds.h"

namespace dxf {

class KeptAttributeDefinition : public KeptEntity {
public:
    ZCRX_DECLARE_MEMBERS(KeptAttributeDefinition)
    using KeptEntity::KeptEntity;
    ZcDbObject* clone() const override { return new KeptAttributeDefinition(*this); }

    bool shows() const
    {
        int flags = integer(70, 0, 0, 255);
        return (flags & 2) != 0 && (flags & 1) == 0;
    }

private:
    KeptAttributeDefinition(const KeptAttributeDefinition&) = default;
};

ZCRX_DEFINE_MEMBERS(KeptAttributeDefinition, KeptEntity, "")

namespace {

class AttributeDefinitionKind : public KeptDrawnKind<KeptAttributeDefinition> {
public:
    const char* dxfName() const override { return "ATTDEF"; }

protected:
    void drawAs(const KeptAttributeDefinition& definition, Sketch& sketch) const override
    {
        if (definition.shows()) sketch.singleLineText(attributeText(definition.groups(), definition.database()));
    }
};

} // namespace

const EntityKind& attributeDefinitionKind()
{
    static const AttributeDefinitionKind kind;
    return kind;
}

} // namespace dxf
