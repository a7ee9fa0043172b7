/*
 * Allocates the pixels and writes them as PNG, with rows packed without padding.
 */
#include "engine/render/bitmap.hpp"

#include <stb/stb_image_write.h>

#include <stdexcept>

// Widened before multiplying, so a large image does not overflow int.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4)
{}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("Cannot write " + file.string());
}
