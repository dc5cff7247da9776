// Checking text that comes from outside (saved files, command lines) before
// it is shown, stored or echoed back, and handing it to hosts whose strings
// are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed character
// written out as \xHH, so that it can be echoed as readable UTF-8.
std::string escapeInvalidUtf8(std::string_view text);

// The text in UTF-16, surrogate pairs for characters beyond U+FFFF. Each
// byte that is not part of a well-formed character becomes U+FFFD.
std::u16string toUtf16(std::string_view text);

// UTF-16 text in UTF-8. A surrogate without its partner becomes U+FFFD.
std::string fromUtf16(std::u16string_view text);

}  // namespace eng
