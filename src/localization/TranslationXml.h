#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string_view>

namespace vantrel {

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Parses a translation table the one safe way every table is read: from memory, by the
// encoding its declaration names, without network, DTD or entity substitution. Null when the
// text is not a well-formed document or carries a DOCTYPE.
XmlDocPtr ParseTranslationXml(std::string_view bytes);

}  // namespace vantrel
