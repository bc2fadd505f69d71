// The streaming read of the program's own texts refuses what the tree parse refuses and sees
// every element start with its depth and attribute values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Xml.h"

namespace vantrel {
namespace {

// accepted tells whether both readers must take the document.
struct ReadCase {
    const char* name;
    std::string bytes;
    bool accepted;
};

class XmlElementReadAgreesWithTheTree : public ::testing::TestWithParam<ReadCase> {};

TEST_P(XmlElementReadAgreesWithTheTree, RefusesWhatTheTreeParseRefuses) {
    // Both readers must give the same answer: the tree parse returns null on refusal, the
    // streaming read false.
    EXPECT_EQ(ParseOwnXml(GetParam().bytes) != nullptr, GetParam().accepted);
    EXPECT_EQ(ReadOwnXmlElements(GetParam().bytes, [](const XmlElementStart&) {}),
              GetParam().accepted);
}

// Nested(2) gives "<e><e></e></e>", a document that is depth elements deep.
std::string Nested(int depth) {
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        open += "<e>";
        close += "</e>";
    }
    return open + close;
}

// A DOCTYPE is refused even when it declares the entity it uses, and an undeclared entity is
// refused in text and in attributes alike. The depth limit is inclusive: kMaxXmlDepth levels pass
// and one more fails. The Nul case gives its length, 8, because a string built from the literal
// alone would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlElementReadAgreesWithTheTree,
    ::testing::Values(
        ReadCase{"Plain", "<a><b c=\"1\"/>text</a>", true}, ReadCase{"Empty", "", false},
        ReadCase{"Truncated", "<a><b c=\"1\"/>", false}, ReadCase{"Mismatched", "<a></b>", false},
        ReadCase{"UnknownEncoding", "<?xml version=\"1.0\" encoding=\"no-such-set\"?><a/>", false},
        ReadCase{"UndefinedByte", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x81</a>",
                 false},
        ReadCase{"Doctype", "<!DOCTYPE a [<!ENTITY e \"x\">]><a v=\"&e;\"/>", false},
        ReadCase{"UndeclaredEntity", "<a>&e;</a>", false},
        ReadCase{"UndeclaredEntityInAttribute", "<a v=\"&e;\"/>", false},
        ReadCase{"PredefinedEntities", "<a v=\"&amp;&lt;&#65;\">&amp;</a>", true},
        ReadCase{"AtTheDepthLimit", Nested(kMaxXmlDepth), true},
        ReadCase{"BeyondTheDepthLimit", Nested(kMaxXmlDepth + 1), false},
        ReadCase{"Nul", std::string("<a>\0</a>", 8), false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(XmlElementRead, SeesEveryElementWithItsDepthAndAttributes) {
    struct Seen {
        int depth;
        std::string name;
        std::vector<std::string> attributes;
    };
    std::vector<Seen> seen;
    ASSERT_TRUE(ReadOwnXmlElements(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
        "<r xmlns:p=\"urn:p\"><!-- c --><a Name=\"x &amp; y\" p:v='&#65;\xC0'>t<b/></a><c/></r>",
        [&](const XmlElementStart& element) {
            Seen one{element.depth, std::string(element.name), {}};
            for (const auto& [name, value] : element.attributes) {
                one.attributes.push_back(std::string(name) + "=" + std::string(value));
            }
            seen.push_back(one);
        }));
    // The comment and the text "t" produce no calls: only r, a, b and c, in document order.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].depth, 1);
    EXPECT_EQ(seen[0].name, "r");
    EXPECT_TRUE(seen[0].attributes.empty()) << "namespace declarations are not attributes";
    EXPECT_EQ(seen[1].depth, 2);
    // Attributes come by their local name, so p:v is reported as v. &amp; and &#65; are resolved,
    // and the byte C0 is read in the declared windows-1251.
    EXPECT_EQ(seen[1].attributes, (std::vector<std::string>{"Name=x & y", "v=AА"}));
    // Depth counts from 1 at the root: b, inside a, is at 3, and c, after a closes, is back at 2.
    EXPECT_EQ(seen[2].depth, 3);
    EXPECT_EQ(seen[2].name, "b");
    EXPECT_EQ(seen[3].depth, 2);
    EXPECT_EQ(seen[3].name, "c");
}

}  // namespace
}  // namespace vantrel
