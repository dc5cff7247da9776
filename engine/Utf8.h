// Checking text that comes from outside (saved files, command lines) before
// it is shown, stored or echoed back.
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

}  // namespace eng
