#include "localization/TrStrings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vantrel {
namespace {

struct Entry {
    std::string_view name;
    std::string TrStrings::*member;
};

constexpr auto kEntries = std::to_array<Entry>({
#define X(name) {#name, &TrStrings::name},
#include "localization/TrStringList.h"
#undef X
});

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

TrStrings::TrStrings() {
    // Built-in values; the first translation applied at start replaces them.
    TrStrAttention = "Внимание";
    TrStrError1 =
        "<p><b>Величина первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Уменьшите <b>величину первоначального взноса</b>.</p>";
    TrStrError2 =
        "<p><b>Сумма первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Увеличьте <b>базовую величину</b> или уменьшите <b>сумму первоначального взноса</b>.</p>";
    TrStrError3 =
        "<p><b>Сумма первоначального взноса</b> должна быть меньше <b>базовой величины</b>. "
        "Увеличьте <b>величину аннуитетного платежа</b> или уменьшите <b>сумму первоначального "
        "взноса</b>.</p>";
    TrStrError4 =
        "<p><b>Срок погашения кредита</b> не должен превышать 30 лет (360 месяцев). Уменьшите "
        "<b>срок погашения кредита</b>.</p>";
    TrStrXmlEncoding = "windows-1251";
}

std::string* TrStrings::Find(std::string_view name) {
    for (const Entry& entry : kEntries) {
        if (EqualsIgnoringCase(entry.name, name)) return &(this->*entry.member);
    }
    return nullptr;
}

const std::string* TrStrings::Find(std::string_view name) const {
    return const_cast<TrStrings*>(this)->Find(name);
}

}  // namespace vantrel
