/*
 * Turns XML property list text into a tree of PlistValue and answers typed questions about that
 * tree. readPlist finds and loads a file and hands its text to parsePlist, which checks the outer
 * frame and passes the single value inside to Reader, whose methods call each other once per
 * nesting level. A failure at any depth travels up as false with one reason, is logged once, and
 * yields a default value instead of a partial tree. The accessors neither throw nor log: a wrong
 * type or a missing entry gives the fallback or a shared empty object.
 */
#include "engine/Plist.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// Deeper than any settings file needs, shallow enough that a hostile file
// cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// One shared value stands for each failed lookup, so operator[] can return a reference and lookups
// can be chained: after a miss, the next [] misses too and lands here again.
const PlistValue& none() {
    static const PlistValue value;
    return value;
}

// The result is a view into the caller's characters, valid only as long as they are. For " 42\n"
// first is 1 and last is 2, so two characters remain.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Gives 0 to 63, or -1 for any other character, '=' included, so padding has to be handled before
// calling this.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Each method returns false on failure with the reason in error, and callers must pass that on at
// once, or a later failure would overwrite the reason. The PlistValue passed in is assigned only
// on success.
class Reader {
public:
    std::string error;

    // The outermost value has depth 1 and each container passes depth + 1 to its members, so a
    // value at depth 200 is read and one at 201 is refused before recursing further.
    bool value(const pugi::xml_node& node, int depth, PlistValue& out) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        const std::string_view name = node.name();
        if (name == "dict") return dict(node, depth, out);
        if (name == "array") return array(node, depth, out);
        if (name == "true" || name == "false") {
            // White space counts as content here: the parse flags keep it when it is an element's
            // only child, so <true> </true> is refused.
            if (node.first_child()) return fail("<" + std::string(name) + "> is not empty");
            out = PlistValue(name == "true");
            return true;
        }
        std::string content;
        if (!text(node, content)) return false;
        // Text is kept untrimmed, and a date stays the string it was written as.
        if (name == "string" || name == "date") {
            out = PlistValue(std::move(content));
            return true;
        }
        if (name == "integer") return integer(content, out);
        if (name == "real") return real(content, out);
        if (name == "data") return data(content, out);
        return fail("unknown element <" + std::string(name) + ">");
    }

private:
    // Returning false lets callers report and leave in one statement.
    bool fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // The text of a scalar: its character data, which may come in pieces.
    bool text(const pugi::xml_node& node, std::string& out) {
        // Pieces are appended, so a<![CDATA[b]]> gives "ab" and the caller must pass in an empty
        // string.
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                out += child.value();
            } else if (child.type() == pugi::node_element) {
                return fail("<" + std::string(node.name()) + "> holds <" + child.name() + ">");
            }
        }
        return true;
    }

    // Between the members of a container only white space may stand.
    bool onlySpace(const pugi::xml_node& child) {
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) return true;
        if (!trimmed(child.value()).empty()) return fail("stray text \"" + std::string(trimmed(child.value())) + "\"");
        return true;
    }

    // Keys and values must alternate; haveKey is true between a key and its value. Two keys in a
    // row, a value without a key, and a key left at the end are each refused.
    bool dict(const pugi::xml_node& node, int depth, PlistValue& out) {
        PlistValue::Dict members;
        std::string key;
        bool haveKey = false;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (!onlySpace(child)) return false;
                continue;
            }
            if (std::strcmp(child.name(), "key") == 0) {
                if (haveKey) return fail("key \"" + key + "\" has no value");
                key.clear();
                if (!text(child, key)) return false;
                haveKey = true;
                continue;
            }
            if (!haveKey) return fail("<" + std::string(child.name()) + "> in a dict has no key");
            PlistValue member;
            if (!value(child, depth + 1, member)) return false;
            // A repeated key replaces the earlier value, so the last one wins. The key is copied
            // because its string is reused for the next member.
            members.insert_or_assign(key, std::move(member));
            haveKey = false;
        }
        if (haveKey) return fail("key \"" + key + "\" has no value");
        out = PlistValue(std::move(members));
        return true;
    }

    bool array(const pugi::xml_node& node, int depth, PlistValue& out) {
        PlistValue::Array elements;
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                if (!onlySpace(child)) return false;
                continue;
            }
            PlistValue element;
            if (!value(child, depth + 1, element)) return false;
            elements.push_back(std::move(element));
        }
        out = PlistValue(std::move(elements));
        return true;
    }

    bool integer(const std::string& content, PlistValue& out) {
        std::string_view digits = trimmed(content);
        // from_chars accepts a leading minus but no plus, so "+7" needs its sign removed.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::int64_t number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Comparing end with the end of the text refuses leftovers such as "12px"; ec catches
        // numbers beyond 64 bits.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return fail("\"" + content + "\" is not an integer");
        out = PlistValue(number);
        return true;
    }

    bool real(const std::string& content, PlistValue& out) {
        std::string_view digits = trimmed(content);
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        double number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars also reads "inf" and "nan", which isfinite turns away.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
            return fail("\"" + content + "\" is not a real number");
        out = PlistValue(number);
        return true;
    }

    // Each digit adds six bits, and a byte is taken off the top once eight are held. For "TWE="
    // the digits are 19, 22 and 4: after two, 12 bits are held, giving byte 77 with 4 left; the
    // third makes 10, giving byte 97, and the last 2 bits are dropped.
    bool data(const std::string& content, PlistValue& out) {
        PlistValue::Data bytes;
        unsigned bits = 0;
        int held = 0;
        bool padded = false;
        for (const char c : content) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            if (c == '=') {
                padded = true;
                continue;
            }
            const int digit = base64Digit(c);
            // After the first '=' only white space and further '=' may follow.
            if (digit < 0 || padded) return fail("<data> is not base64");
            // Bytes already taken are never cleared from bits; they shift out of the unsigned
            // value, and the mask below hides them until then.
            bits = (bits << 6) | static_cast<unsigned>(digit);
            held += 6;
            if (held >= 8) {
                held -= 8;
                bytes.push_back(static_cast<std::uint8_t>((bits >> held) & 0xFF));
            }
        }
        out = PlistValue(std::move(bytes));
        return true;
    }
};

}  // namespace

const PlistValue& PlistValue::operator[](std::string_view key) const {
    if (const auto* members = std::get_if<Dict>(&value_)) {
        if (auto it = members->find(key); it != members->end()) return it->second;
    }
    return none();
}

// Works on arrays only: a dict gives the shared empty value for every index, though size() counts
// its members.
const PlistValue& PlistValue::operator[](std::size_t index) const {
    if (const auto* elements = std::get_if<Array>(&value_); elements && index < elements->size())
        return (*elements)[index];
    return none();
}

bool PlistValue::contains(std::string_view key) const {
    const auto* members = std::get_if<Dict>(&value_);
    return members && members->find(key) != members->end();
}

// Strings and data count as 0, like every other scalar.
std::size_t PlistValue::size() const {
    if (const auto* members = std::get_if<Dict>(&value_)) return members->size();
    if (const auto* elements = std::get_if<Array>(&value_)) return elements->size();
    return 0;
}

double PlistValue::number(double fallback) const {
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (const auto* r = std::get_if<double>(&value_)) return *r;
    return fallback;
}

// A real is cut toward zero: 2.9 gives 2 and -2.9 gives -2. NaN fails both comparisons and so
// gives the fallback.
std::int64_t PlistValue::integer(std::int64_t fallback) const {
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    if (const auto* r = std::get_if<double>(&value_)) {
        // Out of range converts to nothing sensible; keep the fallback.
        if (*r >= -9.2e18 && *r <= 9.2e18) return static_cast<std::int64_t>(*r);
    }
    return fallback;
}

// Numbers count as true unless zero; a string such as "true" is not interpreted and gives the
// fallback.
bool PlistValue::boolean(bool fallback) const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    if (const auto* r = std::get_if<double>(&value_)) return *r != 0;
    return fallback;
}

// Numbers are not turned into text. The static empty string keeps the returned reference valid
// when there is nothing to refer to.
const std::string& PlistValue::string() const {
    static const std::string empty;
    const auto* s = std::get_if<std::string>(&value_);
    return s ? *s : empty;
}

const PlistValue::Data& PlistValue::data() const {
    static const Data empty;
    const auto* d = std::get_if<Data>(&value_);
    return d ? *d : empty;
}

const PlistValue::Array& PlistValue::array() const {
    static const Array empty;
    const auto* a = std::get_if<Array>(&value_);
    return a ? *a : empty;
}

const PlistValue::Dict& PlistValue::dict() const {
    static const Dict empty;
    const auto* d = std::get_if<Dict>(&value_);
    return d ? *d : empty;
}

// The name serves only the log messages. The result owns copies of its text, so neither the input
// nor the XML document has to outlive the call.
PlistValue parsePlist(std::string_view text, const std::string& name) {
    pugi::xml_document document;
    // White space alone is kept where it is the whole of an element's text,
    // so that <string> </string> reads as one space, not as nothing.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        log("plist %s is malformed: %s at offset %lld", name.c_str(), parsed.description(),
            static_cast<long long>(parsed.offset));
        return {};
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "plist") != 0) {
        log("plist %s is malformed: the root is <%s>, not <plist>", name.c_str(), root.name());
        return {};
    }
    // Stays a null node, which tests as false, until the first element is found; that is how both
    // a second value and a missing one are noticed.
    pugi::xml_node content;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() == pugi::node_element) {
            if (content) {
                log("plist %s is malformed: <plist> holds more than one value", name.c_str());
                return {};
            }
            content = child;
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                   !trimmed(child.value()).empty()) {
            log("plist %s is malformed: stray text in <plist>", name.c_str());
            return {};
        }
    }
    if (!content) {
        log("plist %s is malformed: <plist> holds no value", name.c_str());
        return {};
    }
    Reader reader;
    PlistValue value;
    if (!reader.value(content, 1, value)) {
        log("plist %s is malformed: %s", name.c_str(), reader.error.c_str());
        return {};
    }
    return value;
}

PlistValue readPlist(const std::string& name) {
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        log("plist not found: %s", name.c_str());
        return {};
    }
    const auto text = Files::tryRead(path);
    if (!text) {
        log("plist could not be read: %s", name.c_str());
        return {};
    }
    return parsePlist(*text, name);
}

}  // namespace eng
