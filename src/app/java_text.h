#pragma once

// Java keeps text as UTF-16, and JNI's own conversion gives a variant of UTF-8 that writes a character
// beyond the first 65536 as two three-byte halves. The game and the file system use standard UTF-8.

#include <string>
#include <string_view>

namespace game {

/// Standard UTF-8. A half of a pair that has no other half becomes U+FFFD.
std::string utf8Of(std::u16string_view text);
/// What cannot be read as UTF-8 becomes U+FFFD, a byte at a time.
std::u16string utf16Of(std::string_view text);

}  // namespace game
