#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantrel {

// A document that is malformed or that tries something a plain data file has no business doing.
// The message names the reason (for tests and diagnostics, not for the user).
class XmlRefusedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct XmlDocumentFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentFree>;

// Deep enough for every document the program reads, shallow enough for recursive readers.
inline constexpr int kMaxXmlDepth = 64;

// Parses a document held in memory, decoding it by its declared character set (or its byte
// order mark). Never reads a file or the network. Refuses, with XmlRefusedError:
// - more than `maxBytes` bytes (checked before parsing);
// - any document type declaration, internal or external; the parser is stopped as soon as it
//   meets one, before a single entity is declared, so entity bombs cost nothing;
// - entity references and declarations anywhere in the tree;
// - elements nested deeper than `maxDepth` (the root element is at depth 1);
// - every parse error and warning, including bytes that are invalid in the declared character
//   set. libxml2's messages are collected, never printed.
// Text comes back as UTF-8. Whitespace between elements is kept as text nodes (IsBlankText).
XmlDocument ParseXmlSafely(std::string_view bytes, size_t maxBytes, int maxDepth = kMaxXmlDepth);

// The element's name as written: "prefix:local" or "local".
std::string QualifiedName(const xmlNode* node);

// The first child element of `node` whose written name equals `name` exactly, or nullptr.
const xmlNode* FindChildNode(const xmlNode* node, std::string_view name);

// The value of the attribute written exactly as `name` (no prefix) on an element; nullopt when
// the node is not an element or has no such attribute. An empty attribute gives "".
std::optional<std::string> FindAttribute(const xmlNode* node, std::string_view name);

// A text node holding only blanks, tabs and line ends: the layout between elements, which a
// reader skips.
bool IsBlankText(const xmlNode* node);

}  // namespace vantrel
