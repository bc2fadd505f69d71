#include "localization/Translation.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>
#include <utility>

#include "resources/Resources.h"
#include "localization/TranslationXml.h"

namespace vantrel {
namespace {

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ParserFree {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};
struct XmlCharFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocFree>;

bool NameIs(const xmlChar* name, const char* expected) {
    return xmlStrcasecmp(name, reinterpret_cast<const xmlChar*>(expected)) == 0;
}

// A table never needs a document type. Stopping at the DOCTYPE keeps entity declarations (and
// the expansion games they allow) from ever being read.
void StopAtDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxt*>(context);
    *static_cast<bool*>(ctxt->_private) = true;
    xmlStopParser(ctxt);
}

// Parses the table from memory with the encoding its declaration names; no network, no DTD
// loading, no entity substitution. Null when the text is not a well-formed, DOCTYPE-free document.
DocPtr ParseTable(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    std::unique_ptr<xmlParserCtxt, ParserFree> ctxt(
        xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size())));
    if (!ctxt) return nullptr;
    xmlCtxtUseOptions(ctxt.get(), XML_PARSE_NONET);
    bool sawDoctype = false;
    ctxt->_private = &sawDoctype;
    ctxt->sax->internalSubset = StopAtDoctype;
    // A defective table is skipped silently: keep libxml2 from printing its diagnostics.
    ctxt->sax->serror = [](void*, auto) {};
    xmlParseDocument(ctxt.get());
    DocPtr doc(ctxt->myDoc);
    ctxt->myDoc = nullptr;
    if (sawDoctype || !ctxt->wellFormed) return nullptr;
    return doc;
}

// The attribute `name` of an element (any letter case), or null.
const xmlAttr* FindAttribute(const xmlNode* element, const char* name) {
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
        if (NameIs(attr->name, name)) return attr;
    }
    return nullptr;
}

std::string AttributeText(const xmlNode* element, const xmlAttr* attr) {
    std::unique_ptr<xmlChar, XmlCharFree> text(
        xmlNodeListGetString(element->doc, attr->children, 1));
    return text ? std::string(reinterpret_cast<const char*>(text.get())) : std::string();
}

// Calls `visit` for every child element of `parent` called `name` (any letter case).
template <typename Visit>
void ForEachChild(const xmlNode* parent, const char* name, Visit visit) {
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && NameIs(child->name, name)) visit(child);
    }
}

// Tables write "\n" where a message breaks its line; the messages break with CR LF.
std::string ExpandLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

void ApplyItem(const xmlNode* item, TrStrings& strings) {
    const xmlAttr* name = FindAttribute(item, "Name");
    const xmlAttr* value = FindAttribute(item, "Value");
    if (name == nullptr || value == nullptr) return;
    if (std::string* variable = strings.Find(AttributeText(item, name))) {
        *variable = ExpandLineBreaks(AttributeText(item, value));
    }
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool IsLetterCode(std::string_view code) {
    if (code.empty()) return false;
    for (char c : code) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

}  // namespace

XmlDocPtr ParseTranslationXml(std::string_view bytes) {
    return XmlDocPtr(ParseTable(bytes).release());
}

bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings) {
    DocPtr doc = ParseTable(tableBytes);
    if (!doc) return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr || !NameIs(root->name, "Translation")) return true;

    // Work on a copy so that the caller's texts change only once the whole table went through.
    TrStrings updated = strings;
    ForEachChild(root, "MainForm", [&](const xmlNode* form) {
        ForEachChild(form, "Variables", [&](const xmlNode* variables) {
            ForEachChild(variables, "Item", [&](const xmlNode* item) { ApplyItem(item, updated); });
        });
    });
    strings = std::move(updated);
    return true;
}

std::optional<std::string_view> FindTranslationTable(std::string_view languageCode,
                                                     std::string_view tableName) {
    // Only a plain letter code can name a language; anything else must not reach other
    // resources through the composed name.
    if (!IsLetterCode(languageCode)) return std::nullopt;
    return FindResource(UpperAscii(languageCode) + "_" + std::string(tableName));
}

std::string ApplyLanguageStrings(std::string_view languageCode, TrStrings& strings) {
    constexpr std::string_view kStringsTable = "STRINGS_XML";
    constexpr std::string_view kFallbackLanguage = "EN";
    std::string code = UpperAscii(languageCode);
    std::optional<std::string_view> table = FindTranslationTable(code, kStringsTable);
    if (!table) {
        code = std::string(kFallbackLanguage);
        table = FindTranslationTable(code, kStringsTable);
    }
    if (table) ApplyStringsTable(*table, strings);
    return code;
}

}  // namespace vantrel
