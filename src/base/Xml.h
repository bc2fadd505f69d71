#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

// The one way the program reads XML with libxml2: ownership of its objects, the safe parse,
// attribute access and the capture of its diagnostics.

// A document that is malformed or that tries something a plain data file has no business doing.
// The message names the reason (for tests and diagnostics, not for the user).
class XmlRefusedError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct XmlDocumentFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct XmlCharsFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
struct XmlParserContextFree {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentFree>;
using XmlChars = std::unique_ptr<xmlChar, XmlCharsFree>;  // a string libxml2 allocated
using XmlParserContext = std::unique_ptr<xmlParserCtxt, XmlParserContextFree>;

// Deep enough for every document the program reads, shallow enough for recursive readers.
inline constexpr int kMaxXmlDepth = 64;
// More attributes on one element than any document of the program has. libxml2 checks the
// attributes of an element for duplicates pair by pair, so their number must be bounded before
// it parses them.
inline constexpr int kMaxXmlAttributes = 64;

// Parses a document held in memory, decoding it by its declared character set (or its byte
// order mark). Never reads a file or the network. Refuses, with XmlRefusedError:
// - more than `maxBytes` bytes (checked before parsing);
// - a NUL character: a zero byte in UTF-8 or an 8-bit character set, a zero code unit in
//   UTF-16 or UCS-4 (checked before parsing; libxml2 would ignore what follows it);
// - an element with more than `maxAttributes` attributes, namespace declarations included
//   (checked before parsing);
// - any document type declaration, internal or external; the parser is stopped as soon as it
//   meets one, before a single entity is declared, so entity bombs cost nothing;
// - entity references and declarations anywhere in the tree;
// - elements nested deeper than `maxDepth` (the root element is at depth 1);
// - every parse error and warning, including bytes that are invalid in the declared character
//   set. libxml2's messages are collected, never printed.
// Text comes back as UTF-8. Whitespace between elements is kept as text nodes (IsBlankText).
XmlDocument ParseXmlSafely(std::string_view bytes, size_t maxBytes, int maxDepth = kMaxXmlDepth,
                           int maxAttributes = kMaxXmlAttributes);

// ParseXmlSafely for the program's own texts (tables, stylesheets, documents it wrote): any
// size libxml2 can take; nullptr instead of XmlRefusedError.
XmlDocument ParseOwnXml(std::string_view bytes);

// An element as a streaming read meets it: its depth (the root element is at depth 1), its
// local name and its attributes (local name, value) in the order they are written. The views
// are valid during the visit only.
struct XmlElementStart {
    int depth = 0;
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

// Reads one of the program's own texts as ParseOwnXml does, with the same refusals, but builds
// no tree: `visit` sees every element start in document order. Entity and character references
// in attribute values come replaced. False when the text is refused, which may be after some
// visits: a caller keeps what it gathered until the read succeeded.
bool ReadOwnXmlElements(std::string_view bytes,
                        const std::function<void(const XmlElementStart&)>& visit);

// While it lives, every diagnostic libxml2 reports on this thread goes to `sink` instead of the
// terminal; the channels it replaced are restored when it ends. Captures nest.
class XmlErrorCapture {
  public:
    explicit XmlErrorCapture(std::function<void(std::string_view message)> sink);
    ~XmlErrorCapture();
    XmlErrorCapture(const XmlErrorCapture&) = delete;
    XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

    // Passes one message to the innermost capture of this thread; false when there is none.
    static bool Report(std::string_view message);

  private:
    std::function<void(std::string_view)> sink_;
    XmlErrorCapture* outer_;
    xmlStructuredErrorFunc structured_;
    void* structuredContext_;
    xmlGenericErrorFunc generic_;
    void* genericContext_;
};

// The element's name as written: "prefix:local" or "local".
std::string QualifiedName(const xmlNode* node);

// The first child element of `node` whose written name equals `name` exactly, or nullptr.
const xmlNode* FindChildNode(const xmlNode* node, std::string_view name);

// The value of the attribute written exactly as `name` (no prefix) on an element; nullopt when
// the node is not an element or has no such attribute. An empty attribute gives "".
std::optional<std::string> FindAttribute(const xmlNode* node, std::string_view name);

// The same for the first attribute whose name equals `name` ignoring ASCII letter case.
std::optional<std::string> FindAttributeIgnoringCase(const xmlNode* node, std::string_view name);

// The value of an attribute of a safely parsed tree (which holds only text there).
std::string XmlAttributeValue(const xmlAttr* attr);

// A name libxml2 stored (element or attribute), as a view; "" for null.
std::string_view XmlText(const xmlChar* text);

// A text node holding only blanks, tabs and line ends: the layout between elements, which a
// reader skips.
bool IsBlankText(const xmlNode* node);

}  // namespace vantrel
