// SPDX-License-Identifier: MIT
// The limit of a generation: every photo decoded once at full size, nothing else, on N threads.
// kadrel-bench-dekoduj N PLIK...

#include <QFile>
#include <QString>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <jpeglib.h>

namespace {

// Sums the pixels so the decode cannot be optimised away.
unsigned long Dekoduj(const char* sciezka)
{
    std::FILE* plik = std::fopen(sciezka, "rb");
    if (!plik)
        return 0;
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, plik);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> wiersz(static_cast<std::size_t>(info.output_width) * 3);
    unsigned long suma = 0;
    while (info.output_scanline < info.output_height) {
        JSAMPROW w = wiersz.data();
        jpeg_read_scanlines(&info, &w, 1);
        suma += wiersz[0];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(plik);
    return suma;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("kadrel-bench-dekoduj WATKI PLIK...\n", stderr);
        return 2;
    }
    const int watki = std::atoi(argv[1]);
    std::atomic<int> nastepny{2};
    std::atomic<unsigned long> suma{0};
    std::vector<std::thread> pula;
    for (int i = 0; i < watki; ++i) {
        pula.emplace_back([&] {
            for (int j = nastepny++; j < argc; j = nastepny++)
                suma += Dekoduj(argv[j]);
        });
    }
    for (std::thread& w : pula)
        w.join();
    std::printf("%lu\n", suma.load());
    return 0;
}
