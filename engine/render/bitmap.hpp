#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// RGBA, a byte each, with the top row first. Alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height);

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
