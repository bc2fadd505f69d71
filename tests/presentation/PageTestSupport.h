#pragma once

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "session/LoanSession.h"
#include "support/PointSettings.h"

namespace vantrel::testing {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// An XML text read into a tree that XPath can ask. A rendered page is read back as the XML its
// serialisation is, so that its whole structure can be checked.
class XmlTree {
  public:
    // A text with its own declaration, read by its declared character set.
    explicit XmlTree(std::string_view bytes)
        : doc_(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)) {}
    // A rendered page (UTF-8, no declaration, several top elements) under a root "page".
    static XmlTree FromPage(std::string_view utf8Page) {
        return XmlTree("<?xml version=\"1.0\" encoding=\"UTF-8\"?><page>" + std::string(utf8Page) +
                       "</page>");
    }
    bool ok() const { return doc_ != nullptr; }

    double Number(const std::string& xpath) const {
        const XPathValue value = Evaluate("number(" + xpath + ")");
        return value ? value->floatval : -1;
    }
    int Count(const std::string& xpath) const {
        return static_cast<int>(Number("count(" + xpath + ")"));
    }
    std::string String(const std::string& xpath) const {
        const XPathValue value = Evaluate("normalize-space(" + xpath + ")");
        return value && value->stringval ? reinterpret_cast<const char*>(value->stringval) : "";
    }
    bool Holds(const std::string& xpath) const {
        const XPathValue value = Evaluate("boolean(" + xpath + ")");
        return value && value->boolval;
    }

  private:
    struct XPathFree {
        void operator()(xmlXPathObject* value) const { xmlXPathFreeObject(value); }
    };
    using XPathValue = std::unique_ptr<xmlXPathObject, XPathFree>;

    XPathValue Evaluate(const std::string& expression) const {
        if (!doc_) return nullptr;
        xmlXPathContextPtr ctxt = xmlXPathNewContext(doc_.get());
        XPathValue value(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), ctxt));
        xmlXPathFreeContext(ctxt);
        EXPECT_TRUE(value != nullptr) << "bad XPath: " << expression;
        return value;
    }

    std::unique_ptr<xmlDoc, XmlDocFree> doc_;
};

}  // namespace vantrel::testing
