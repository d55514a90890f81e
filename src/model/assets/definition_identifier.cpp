#include "model/assets/definition_identifier.hpp"

#include "platform/engine/field_visitor.hpp"

std::string DefinitionIdentifier::Id() const {
    std::string id(_prefix);
    id += _id;
    return id;
}

std::string DefinitionIdentifier::ViewNameId() const {
    return Id() + ".name";
}

std::string DefinitionIdentifier::ViewDescriptionId() const {
    return Id() + ".descr";
}

void DefinitionIdentifier::IdentifierFields(engine::FieldVisitor& visit) {
    visit("_id", _id);
    // Without its raw identifier a definition would share "item." and its texts with every
    // other one that lacks it.
    if (visit.reading() && _id.empty()) {
        visit.Fail(visit.Join("_id"), "missing value (the definition's raw identifier)");
    }
}
