// Draws the 744 x 100 banner of the main window and writes it as a JPEG with libjpeg.
// Build and run:  g++ -O2 -o /tmp/make-banner scripts/make-banner.cpp -ljpeg
//                 /tmp/make-banner src/resources/banner.jpg
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 744;
constexpr int kHeight = 100;

// 5 x 7 block letters for the program name.
const char* const kGlyphs[][7] = {
    {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."},  // V
    {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"},  // A
    {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"},  // N
    {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."},  // T
    {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"},  // R
    {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"},  // E
    {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"},  // L
};

struct Rgb {
    unsigned char r, g, b;
};

void Fill(std::vector<Rgb>& pixels, int x0, int y0, int w, int h, Rgb colour) {
    for (int y = y0; y < y0 + h && y < kHeight; ++y) {
        for (int x = x0; x < x0 + w && x < kWidth; ++x) pixels[y * kWidth + x] = colour;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.jpg\n", argv[0]);
        return 2;
    }
    std::vector<Rgb> pixels(kWidth * kHeight);
    // A horizontal gradient from deep blue to teal, lighter towards the bottom edge.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double t = double(x) / (kWidth - 1);
            const double s = double(y) / (kHeight - 1);
            pixels[y * kWidth + x] = {static_cast<unsigned char>(20 + 20 * t + 30 * s),
                                      static_cast<unsigned char>(50 + 90 * t + 30 * s),
                                      static_cast<unsigned char>(110 + 40 * t + 30 * s)};
        }
    }
    // A thin light rule along the bottom.
    Fill(pixels, 0, kHeight - 4, kWidth, 2, {232, 232, 232});
    // "VANTREL" in blocks of 6 pixels, with a soft shadow.
    const int order[] = {0, 1, 2, 3, 4, 5, 6};
    const int block = 6, gap = 2 * block, left = 32, top = 26;
    for (int pass = 0; pass < 2; ++pass) {
        const int dx = pass == 0 ? 3 : 0;
        const Rgb colour = pass == 0 ? Rgb{10, 30, 70} : Rgb{255, 255, 255};
        int x = left;
        for (int letter : order) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (kGlyphs[letter][row][col] == 'X') {
                        Fill(pixels, x + col * block + dx, top + row * block + dx, block, block,
                             colour);
                    }
                }
            }
            x += 5 * block + gap;
        }
    }
    // Three rising bars on the right: a loan paid down over time, drawn upside down.
    for (int i = 0; i < 6; ++i) {
        const int h = 60 - i * 9;
        Fill(pixels, 560 + i * 26, kHeight - 14 - h, 18, h, {250, 200, 60});
    }

    FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&pixels[info.next_scanline * kWidth]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
    return 0;
}
