#pragma once

#include <string>

/// Half a second: 4,000 samples of 8 bits at 8 kHz.
inline std::string SilentWav()
{
    using namespace std::string_literals;
    return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
           std::string(4000, '\x80');
}

/// A little over a second: 40 silent frames.
inline std::string SilentMp3()
{
    std::string bytes;
    for (int frame = 0; frame < 40; ++frame)
        bytes += "\xFF\xFB\x90" + std::string(414, '\0');
    return bytes;
}
