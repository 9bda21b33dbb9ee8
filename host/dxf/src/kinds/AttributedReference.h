#pragma once

// A block reference followed in its file by attributes (ATTRIB records,
// then SEQEND): the reference as the drawing models it, its attributes
// kept as their records' groups (without handles and owners, which the
// writer gives them), written back after it and drawn as their texts.

#include "KeptEntity.h"
#include "dbblkref.h"

#include <vector>

namespace dxf {

class AttributedReference : public ZcDbBlockReference {
public:
    ZCRX_DECLARE_MEMBERS(AttributedReference)
    using ZcDbBlockReference::ZcDbBlockReference;
    ZcDbObject* clone() const override { return new AttributedReference(*this); }

    const std::vector<KeptEntity::Follower>& attributes() const { return attributes_; }
    void setAttributes(std::vector<KeptEntity::Follower> attributes) { attributes_ = std::move(attributes); }

private:
    AttributedReference(const AttributedReference&) = default;
    std::vector<KeptEntity::Follower> attributes_;
};

} // namespace dxf
