/*
 * Converts text between UTF-16 and UTF-8 one character at a time, with U+FFFD standing in for
 * whatever is malformed. One direction joins surrogate pairs before encoding them; the other
 * decodes a sequence, checks it and splits large characters into pairs.
 */
#include "app/java_text.h"

namespace game {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighHalf(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowHalf(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t c) {
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// Expects a valid character, which nextCharacter ensures. U+1F600 less 0x10000 is 0xF600: its
// upper ten bits give 0xD83D, its lower ten 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

/// The character that starts at `at`, which it moves past; U+FFFD and one byte for a bad sequence.
char32_t nextCharacter(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // The length of a sequence by its first byte, and the least character it may hold.
    int length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        // A stray continuation byte, or a lead that could only begin an overlong or too large
        // character. Only this byte has been passed, so decoding resumes at the next.
        return kReplacement;
    }
    // Keeps the lead's payload bits: five, four or three for lengths 2, 3 and 4.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at + i - 1 >= text.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(text[at + i - 1]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (next & 0x3F);
    }
    // Overlong forms fail here: E0 80 80 decodes to 0, below 0x800.
    if (c < least || c > 0x10FFFF || isHighHalf(c) || isLowHalf(c)) return kReplacement;
    at += length - 1;
    return c;
}

}  // namespace

std::string utf8Of(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighHalf(unit) && i + 1 < text.size() && isLowHalf(text[i + 1])) {
            // The ++i also consumes the low half, so the loop doesn't see it again.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            appendUtf8(out, isHighHalf(unit) || isLowHalf(unit) ? kReplacement : unit);
        }
    }
    return out;
}

std::u16string utf16Of(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) appendUtf16(out, nextCharacter(text, at));
    return out;
}

}  // namespace game
