#pragma once

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/session/LoanSession.h"

namespace vantrel::testing {

// A session with a point as decimal separator and "/" dates, started on 15 January 2009.
inline DocumentFormatSettings PointSettings() {
    DocumentFormatSettings settings;
    settings.decimalSeparator = ".";
    settings.dateSeparator = "/";
    settings.shortDateFormat = "dd/mm/yyyy";
    return settings;
}

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// A rendered page read back as the XML its serialisation is: the page's whole structure can
// then be asked with XPath.
class PageXml {
  public:
    explicit PageXml(std::string_view utf8Page) {
        // The serialisation has no declaration; the result tree may have several top elements.
        const std::string wrapped = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><page>" +
                                    std::string(utf8Page) + "</page>";
        doc_.reset(xmlReadMemory(wrapped.data(), static_cast<int>(wrapped.size()), nullptr,
                                 nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                              XML_PARSE_NOWARNING));
    }
    bool ok() const { return doc_ != nullptr; }

    double Number(const std::string& xpath) const {
        xmlXPathContextPtr ctxt = xmlXPathNewContext(doc_.get());
        xmlXPathObjectPtr value = xmlXPathEvalExpression(
            reinterpret_cast<const xmlChar*>(("number(" + xpath + ")").c_str()), ctxt);
        const double result = value != nullptr ? value->floatval : -1;
        xmlXPathFreeObject(value);
        xmlXPathFreeContext(ctxt);
        return result;
    }
    int Count(const std::string& xpath) const {
        return static_cast<int>(Number("count(" + xpath + ")"));
    }
    std::string String(const std::string& xpath) const {
        xmlXPathContextPtr ctxt = xmlXPathNewContext(doc_.get());
        xmlXPathObjectPtr value = xmlXPathEvalExpression(
            reinterpret_cast<const xmlChar*>(("string(" + xpath + ")").c_str()), ctxt);
        std::string result = value != nullptr && value->stringval != nullptr
                                 ? reinterpret_cast<const char*>(value->stringval)
                                 : "";
        xmlXPathFreeObject(value);
        xmlXPathFreeContext(ctxt);
        return result;
    }
    bool True(const std::string& xpath) const { return Number("(" + xpath + ") * 1") == 1; }

  private:
    std::unique_ptr<xmlDoc, XmlDocFree> doc_;
};

}  // namespace vantrel::testing
