// SPDX-License-Identifier: MIT
// The limit of a generation: every photo decoded once at full size, nothing else, on N threads,
// in the order given or, with --najwieksze-najpierw, the largest file first.
// kadrel-bench-dekoduj [--najwieksze-najpierw] N PLIK...

#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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
    std::vector<std::string> pliki(argv + 1, argv + argc);
    const bool najwiekszeNajpierw = !pliki.empty() && pliki.front() == "--najwieksze-najpierw";
    if (najwiekszeNajpierw)
        pliki.erase(pliki.begin());
    if (pliki.size() < 2) {
        std::fputs("kadrel-bench-dekoduj [--najwieksze-najpierw] WATKI PLIK...\n", stderr);
        return 2;
    }
    const int watki = std::atoi(pliki.front().c_str());
    pliki.erase(pliki.begin());
    if (najwiekszeNajpierw)
        std::stable_sort(pliki.begin(), pliki.end(), [](const std::string& a, const std::string& b) {
            return std::filesystem::file_size(a) > std::filesystem::file_size(b);
        });
    std::atomic<std::size_t> nastepny{0};
    std::atomic<unsigned long> suma{0};
    std::vector<std::thread> pula;
    for (int i = 0; i < watki; ++i) {
        pula.emplace_back([&] {
            for (std::size_t j = nastepny++; j < pliki.size(); j = nastepny++)
                suma += Dekoduj(pliki[j].c_str());
        });
    }
    for (std::thread& w : pula)
        w.join();
    std::printf("%lu\n", suma.load());
    return 0;
}
