// ATTDEF: the definition of an attribute in a block, a single line of
// text (AcDbText) with its tag, prompt and flags (70: 1 invisible,
// 2 constant). A constant attribute has no ATTRIB in the references: its
// value (1) shows in every reference of the block, drawn as the text of
// an attribute. The others are only the template of the references'
// attributes and are not drawn there. Outside a block (in model space)
// every definition shows its tag (2), as its writers draw it. Kept as its
// groups.
#include "KeptDrawn.h"
#include "Kinds.h"

#include "dbdatabase.h"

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
        ZcDbDatabase* db = definition.database();
        if (db != nullptr && definition.ownerId() == db->modelSpaceId())
            sketch.singleLineText(attributeDefinitionTag(definition.groups(), db));
        else if (definition.shows())
            sketch.singleLineText(attributeText(definition.groups(), db));
    }
};

const AttributeDefinitionKind attributeDefinitionKind;
const KindRegistration attributeDefinitionKindRegistered(attributeDefinitionKind);

} // namespace

} // namespace dxf
