/*
 * Looks up a term's text on request, and rejects unknown names while content is read.
 */
#include "engine/text/Term.h"

#include "engine/data/DataNode.h"
#include "engine/text/Localisation.h"

namespace velmora::inline engine {

std::string Term::Translation() const {
    return Localisation::Translate(_name);
}

void ReadValue(const DataNode& node, Term& term) {
    term = node.IsNull() ? Term() : Term(node.AsText());
    // The empty term needs no entry, so it passes unchecked.
    if (term.IsEmpty() || Localisation::HasTerm(term.Name())) return;
    node.Fail(fmt::format("unknown term \"{}\"", term.Name()));
}

}  // namespace velmora::inline engine
