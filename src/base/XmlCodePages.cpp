#include "base/XmlCodePages.h"

#include <libxml/encoding.h>

#include "base/CodePages.h"

namespace vantrel {
namespace {

// libxml2's converters take `*inlen` bytes from `in` and room for `*outlen` bytes in `out`, and
// give back the bytes read and written in them. They return the bytes written, or -2 at a
// character the target cannot hold (libxml2 then reports an input error, or writes the
// character as a reference on output); what was converted before it counts.
constexpr int kConversionFailed = -2;

int Utf8Size(int codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : 3;
}

void PutUtf8(unsigned char* out, int codePoint, int size) {
    if (size == 1) {
        out[0] = static_cast<unsigned char>(codePoint);
    } else if (size == 2) {
        out[0] = static_cast<unsigned char>(0xC0 | (codePoint >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    } else {
        out[0] = static_cast<unsigned char>(0xE0 | (codePoint >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (codePoint & 0x3F));
    }
}

template <int (*Decode)(unsigned char)>
int CodePageToUtf8(unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
    int read = 0;
    int written = 0;
    int result = 0;
    while (read < *inlen) {
        const int codePoint = Decode(in[read]);
        if (codePoint < 0) {
            result = kConversionFailed;
            break;
        }
        const int size = Utf8Size(codePoint);
        if (written + size > *outlen) break;  // the rest goes into the next block
        PutUtf8(out + written, codePoint, size);
        written += size;
        ++read;
    }
    *inlen = read;
    *outlen = written;
    return result == kConversionFailed ? result : written;
}

// The code point of the UTF-8 sequence of `size` bytes at `in`, or -1 when it is malformed.
int ReadUtf8(const unsigned char* in, int size) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    int codePoint = in[0] & kLeadBits[size];
    for (int i = 1; i < size; ++i) {
        if ((in[i] & 0xC0) != 0x80) return -1;
        codePoint = (codePoint << 6) | (in[i] & 0x3F);
    }
    return codePoint;
}

int Utf8SequenceSize(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

template <int (*Encode)(char32_t)>
int Utf8ToCodePage(unsigned char* out, int* outlen, const unsigned char* in, int* inlen) {
    if (in == nullptr) {
        // The call before the first block, for a heading: a code page has none.
        *outlen = 0;
        *inlen = 0;
        return 0;
    }
    int read = 0;
    int written = 0;
    int result = 0;
    while (read < *inlen && written < *outlen) {
        const int size = Utf8SequenceSize(in[read]);
        if (size == 0) {
            result = kConversionFailed;
            break;
        }
        if (read + size > *inlen) break;  // a character cut by the block: it comes again
        const int codePoint = ReadUtf8(in + read, size);
        const int byte = codePoint < 0 ? -1 : Encode(static_cast<char32_t>(codePoint));
        if (byte < 0) {
            result = kConversionFailed;
            break;
        }
        out[written++] = static_cast<unsigned char>(byte);
        read += size;
    }
    *inlen = read;
    *outlen = written;
    return result == kConversionFailed ? result : written;
}

}  // namespace

void RegisterXmlCodePages() {
    // libxml2 keeps the handlers until xmlCleanupCharEncodingHandlers, and finds them by name
    // before it asks iconv.
    xmlNewCharEncodingHandler("windows-1252", CodePageToUtf8<DecodeWindows1252>,
                              Utf8ToCodePage<EncodeWindows1252>);
    xmlNewCharEncodingHandler("windows-1251", CodePageToUtf8<DecodeWindows1251>,
                              Utf8ToCodePage<EncodeWindows1251>);
}

}  // namespace vantrel
