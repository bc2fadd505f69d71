#include "base/Xml.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlversion.h>

#include <climits>
#include <mutex>
#include <new>
#include <utility>

#include "base/AsciiText.h"
#include "base/XmlCodePages.h"
#include "base/XmlPrescan.h"

namespace vantrel {
namespace {

#if LIBXML_VERSION >= 21200
using XmlErrorArg = const xmlError*;
#else
using XmlErrorArg = xmlErrorPtr;
#endif

// What one safe parse has found wrong so far. The libxml2 callbacks reach it through the
// thread-local pointer below, which is set only while ParseXmlSafely runs.
struct ParseWatch {
    int maxDepth = kMaxXmlDepth;
    std::string problem;  // the first reason to refuse

    void Note(std::string_view reason) {
        if (problem.empty()) problem = reason;
    }
};

thread_local ParseWatch* tWatch = nullptr;
thread_local XmlErrorCapture* tCapture = nullptr;

xmlExternalEntityLoader gPreviousLoader = nullptr;

// libxml2 has one entity loader per process. Ours refuses every external resource while a safe
// parse runs on this thread and leaves every other use of libxml2 to the loader it replaced.
xmlParserInputPtr RefusingEntityLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt) {
    if (tWatch != nullptr) {
        tWatch->Note(std::string("external resource requested: ") + (url ? url : id ? id : "?"));
        return nullptr;
    }
    return gPreviousLoader != nullptr ? gPreviousLoader(url, id, ctxt) : nullptr;
}

void InitializeOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        RegisterXmlCodePages();
        gPreviousLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(RefusingEntityLoader);
    });
}

void CollectStructuredError(void*, XmlErrorArg error) {
    if (error == nullptr) return;
    std::string text = error->message != nullptr ? error->message : "unknown XML error";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (error->line > 0) text = "line " + std::to_string(error->line) + ": " + text;
    XmlErrorCapture::Report(text);
}

// Some messages bypass the structured channel; they still mean something went wrong.
void CollectGenericError(void*, const char*, ...) {
    XmlErrorCapture::Report("XML library error");
}

// The DOCTYPE callback runs after the declaration's name and external identifier are read and
// before its internal subset, so no entity has been declared and nothing has been loaded yet.
void StopAtDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    if (tWatch != nullptr) tWatch->Note("document type declarations are not accepted");
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void StartElementWithinDepth(void* context, const xmlChar* localname, const xmlChar* prefix,
                             const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                             int attributeCount, int defaultedCount, const xmlChar** attributes) {
    const auto ctxt = static_cast<xmlParserCtxtPtr>(context);
    // nameNr counts the open ancestors of the element being started.
    if (tWatch != nullptr && ctxt->nameNr + 1 > tWatch->maxDepth) {
        tWatch->Note("elements nested deeper than " + std::to_string(tWatch->maxDepth));
        xmlStopParser(ctxt);
        return;
    }
    xmlSAX2StartElementNs(context, localname, prefix, uri, namespaceCount, namespaces,
                          attributeCount, defaultedCount, attributes);
}

// Only the node kinds of plain data may appear: no DTD, entity or XInclude nodes.
void CheckNode(const xmlNode* node, int depth, int maxDepth) {
    switch (node->type) {
        case XML_ELEMENT_NODE:
            if (depth > maxDepth) {
                throw XmlRefusedError("elements nested deeper than " + std::to_string(maxDepth));
            }
            for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
                for (const xmlNode* part = attr->children; part != nullptr; part = part->next) {
                    if (part->type != XML_TEXT_NODE) {
                        throw XmlRefusedError("entity reference in an attribute value");
                    }
                }
            }
            return;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
        case XML_PI_NODE:
            return;
        case XML_ENTITY_REF_NODE:
        case XML_ENTITY_NODE:
        case XML_ENTITY_DECL:
            throw XmlRefusedError("entity references and declarations are not accepted");
        default:
            throw XmlRefusedError("unexpected node kind " + std::to_string(node->type));
    }
}

// Walks the whole tree without recursion, so that no document can exhaust the stack.
void CheckTree(const xmlDoc* doc, int maxDepth) {
    if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
        throw XmlRefusedError("document type declarations are not accepted");
    }
    const xmlNode* top = reinterpret_cast<const xmlNode*>(doc);
    const xmlNode* node = doc->children;
    int depth = 1;
    while (node != nullptr) {
        CheckNode(node, depth, maxDepth);
        if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
            node = node->children;
            ++depth;
            continue;
        }
        while (node != top && node->next == nullptr) {
            node = node->parent;
            --depth;
        }
        node = node == top ? nullptr : node->next;
    }
}

// The checks before a safe parse, and a parser context that stops at a document type
// declaration and reports every diagnostic. Throws XmlRefusedError.
XmlParserContext StartSafeParse(std::string_view bytes, size_t maxBytes, int maxAttributes) {
    if (bytes.size() > maxBytes || bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw XmlRefusedError("document larger than " + std::to_string(maxBytes) + " bytes");
    }
    if (const std::optional<std::string> problem = PrescanXml(bytes, maxAttributes)) {
        throw XmlRefusedError(*problem);
    }
    InitializeOnce();

    XmlParserContext ctxt(xmlNewParserCtxt());
    if (ctxt == nullptr || ctxt->sax == nullptr) throw std::bad_alloc();
    ctxt->sax->internalSubset = StopAtDoctype;
    ctxt->sax->externalSubset = nullptr;
    ctxt->sax->startElementNs = StartElementWithinDepth;
    ctxt->sax->serror = CollectStructuredError;
    return ctxt;
}

// Runs the parse of `ctxt` over `bytes` under `watch`. Throws XmlRefusedError for what the
// watch or the parser found wrong.
XmlDocument RunSafeParse(xmlParserCtxt* ctxt, std::string_view bytes, ParseWatch& watch,
                         int options) {
    XmlDocument doc;
    {
        const XmlErrorCapture capture([&watch](std::string_view message) { watch.Note(message); });
        tWatch = &watch;
        doc.reset(xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                    nullptr, options));
        tWatch = nullptr;
    }
    if (!watch.problem.empty()) throw XmlRefusedError(watch.problem);
    if (doc == nullptr || !ctxt->wellFormed) throw XmlRefusedError("not well-formed XML");
    return doc;
}

// What a streaming read reports of an element start; set while ReadOwnXmlElements runs.
thread_local const std::function<void(const XmlElementStart&)>* tVisit = nullptr;

void VisitElementStart(void* context, const xmlChar* localname, const xmlChar*, const xmlChar*, int,
                       const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
    const auto ctxt = static_cast<xmlParserCtxtPtr>(context);
    if (tWatch == nullptr || tVisit == nullptr) return;
    // nameNr counts the open ancestors of the element being started.
    if (ctxt->nameNr + 1 > tWatch->maxDepth) {
        tWatch->Note("elements nested deeper than " + std::to_string(tWatch->maxDepth));
        xmlStopParser(ctxt);
        return;
    }
    XmlElementStart element;
    element.depth = ctxt->nameNr + 1;
    element.name = XmlText(localname);
    // Five pointers per attribute: local name, prefix, namespace, value start and value end.
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar* const* attribute = attributes + 5 * i;
        element.attributes.emplace_back(
            XmlText(attribute[0]),
            std::string_view(reinterpret_cast<const char*>(attribute[3]),
                             static_cast<size_t>(attribute[4] - attribute[3])));
    }
    (*tVisit)(element);
}

// Without a document type no entity can be declared: a reference to one is refused as the
// tree check refuses it.
void RefuseReference(void*, const xmlChar*) {
    if (tWatch != nullptr) tWatch->Note("entity references and declarations are not accepted");
}

}  // namespace

XmlDocument ParseXmlSafely(std::string_view bytes, size_t maxBytes, int maxDepth,
                           int maxAttributes) {
    const XmlParserContext ctxt = StartSafeParse(bytes, maxBytes, maxAttributes);
    ParseWatch watch;
    watch.maxDepth = maxDepth;
    XmlDocument doc = RunSafeParse(ctxt.get(), bytes, watch, XML_PARSE_NONET);
    CheckTree(doc.get(), maxDepth);
    return doc;
}

bool ReadOwnXmlElements(std::string_view bytes,
                        const std::function<void(const XmlElementStart&)>& visit) {
    try {
        const XmlParserContext ctxt =
            StartSafeParse(bytes, static_cast<size_t>(INT_MAX), kMaxXmlAttributes);
        // Only the element starts are wanted: nothing else is built or kept.
        xmlSAXHandler* sax = ctxt->sax;
        sax->startElementNs = VisitElementStart;
        sax->endElementNs = nullptr;
        sax->characters = nullptr;
        sax->ignorableWhitespace = nullptr;
        sax->cdataBlock = nullptr;
        sax->comment = nullptr;
        sax->processingInstruction = nullptr;
        sax->reference = RefuseReference;
        ParseWatch watch;
        tVisit = &visit;
        // Predefined entities and character references are replaced in attribute values, so
        // that the values come as the text they stand for.
        try {
            RunSafeParse(ctxt.get(), bytes, watch, XML_PARSE_NONET | XML_PARSE_NOENT);
        } catch (...) {
            tVisit = nullptr;
            throw;
        }
        tVisit = nullptr;
        return true;
    } catch (const XmlRefusedError&) {
        return false;
    }
}

XmlDocument ParseOwnXml(std::string_view bytes) {
    try {
        return ParseXmlSafely(bytes, static_cast<size_t>(INT_MAX));
    } catch (const XmlRefusedError&) {
        return nullptr;
    }
}

XmlErrorCapture::XmlErrorCapture(std::function<void(std::string_view)> sink)
    : sink_(std::move(sink)),
      outer_(tCapture),
      structured_(xmlStructuredError),
      structuredContext_(xmlStructuredErrorContext),
      generic_(xmlGenericError),
      genericContext_(xmlGenericErrorContext) {
    tCapture = this;
    xmlSetStructuredErrorFunc(nullptr, CollectStructuredError);
    xmlSetGenericErrorFunc(nullptr, CollectGenericError);
}

XmlErrorCapture::~XmlErrorCapture() {
    xmlSetGenericErrorFunc(genericContext_, generic_);
    xmlSetStructuredErrorFunc(structuredContext_, structured_);
    tCapture = outer_;
}

bool XmlErrorCapture::Report(std::string_view message) {
    if (tCapture == nullptr) return false;
    if (tCapture->sink_) tCapture->sink_(message);
    return true;
}

std::string QualifiedName(const xmlNode* node) {
    std::string name;
    if (node->ns != nullptr && node->ns->prefix != nullptr) {
        name.append(XmlText(node->ns->prefix)).append(":");
    }
    name.append(XmlText(node->name));
    return name;
}

const xmlNode* FindChildNode(const xmlNode* node, std::string_view name) {
    if (node == nullptr || node->type != XML_ELEMENT_NODE) return nullptr;
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && QualifiedName(child) == name) return child;
    }
    return nullptr;
}

std::optional<std::string> FindAttribute(const xmlNode* node, std::string_view name) {
    if (node == nullptr || node->type != XML_ELEMENT_NODE) return std::nullopt;
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        if (attr->ns == nullptr && XmlText(attr->name) == name) return XmlAttributeValue(attr);
    }
    return std::nullopt;
}

std::optional<std::string> FindAttributeIgnoringCase(const xmlNode* node, std::string_view name) {
    if (node == nullptr || node->type != XML_ELEMENT_NODE) return std::nullopt;
    for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        if (EqualsIgnoringAsciiCase(XmlText(attr->name), name)) return XmlAttributeValue(attr);
    }
    return std::nullopt;
}

std::string XmlAttributeValue(const xmlAttr* attr) {
    std::string value;
    for (const xmlNode* part = attr->children; part != nullptr; part = part->next) {
        if (part->type == XML_TEXT_NODE) value.append(XmlText(part->content));
    }
    return value;
}

std::string_view XmlText(const xmlChar* text) {
    return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text)) : "";
}

bool IsBlankText(const xmlNode* node) {
    if (node == nullptr || node->type != XML_TEXT_NODE) return false;
    for (const char c : XmlText(node->content)) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

}  // namespace vantrel
