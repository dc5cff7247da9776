// Property lists: XML files holding a tree of dictionaries, arrays and
// plain values, the form in which emitters and other small bundles of
// settings are written.
//
// Reading never throws: a file that is missing or malformed is reported in
// one log line naming it, and reads as an empty value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { None, Boolean, Integer, Real, String, Data, Array, Dict };
    using Data = std::vector<std::uint8_t>;
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue, std::less<>>;

    PlistValue() = default;
    explicit PlistValue(bool value) : value_(value) {}
    explicit PlistValue(std::int64_t value) : value_(value) {}
    explicit PlistValue(double value) : value_(value) {}
    explicit PlistValue(std::string value) : value_(std::move(value)) {}
    explicit PlistValue(Data value) : value_(std::move(value)) {}
    explicit PlistValue(Array value) : value_(std::move(value)) {}
    explicit PlistValue(Dict value) : value_(std::move(value)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNone() const { return type() == Type::None; }

    // A dictionary's member, an array's element: the empty value when there
    // is none, so that lookups chain without checks.
    const PlistValue& operator[](std::string_view key) const;
    const PlistValue& operator[](std::size_t index) const;
    bool contains(std::string_view key) const;
    // Members of a dictionary, elements of an array, 0 for anything else.
    std::size_t size() const;

    // Readings that fall back when the value is of another kind. A number
    // reads integers and reals alike; a boolean also reads a number (not 0).
    double number(double fallback = 0) const;
    std::int64_t integer(std::int64_t fallback = 0) const;
    bool boolean(bool fallback = false) const;
    // Empty when the value is of another kind.
    const std::string& string() const;
    const Data& data() const;
    const Array& array() const;
    const Dict& dict() const;

private:
    // In the order of Type.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Data, Array, Dict> value_;
};

// Parses the text of a property list; `name` is what the log line calls it
// when the text is malformed.
PlistValue parsePlist(std::string_view text, const std::string& name);
// Reads a property list by bare name through the search paths (or by a
// full path).
PlistValue readPlist(const std::string& name);

}  // namespace eng
