// Where a wrapped text breaks its lines. Chinese breaks between any two
// characters, other scripts at spaces; a closing mark (，。、？！） and the
// like) never begins a line and an opening one never ends it, so a mark
// goes down with the character it belongs to. A word too long for a whole
// line is cut where it must be.
#pragma once

#include <functional>
#include <string>

namespace eng {

// The text with a line feed at every break, for lines no wider than
// `width` as `measure` tells the width of a piece of one line. Line feeds
// already in the text stay; spaces at a break go.
std::string breakLines(const std::string& text, float width, const std::function<float(const std::string&)>& measure);

}  // namespace eng
