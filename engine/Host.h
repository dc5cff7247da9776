// Calls into the host that runs the game (the phone's activity, the desktop
// window, the driver). The game calls named static methods; a host fills in
// the ones it has, and a call to one it lacks answers an empty value, as a
// host without that method would. Every call is noted, so that the driver
// can tell which host methods the game used.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using HostValue = std::variant<std::monostate, bool, int, double, std::string>;

class Host {
public:
    using Method = std::function<HostValue(const std::vector<HostValue>&)>;

    static Host& get();

    void define(const std::string& name, Method method);
    void undefineAll();
    bool has(const std::string& name) const;

    HostValue call(const std::string& name, const std::vector<HostValue>& args = {});
    bool callBool(const std::string& name, const std::vector<HostValue>& args = {});

    // The names called since the last take, in order.
    std::vector<std::string> takeCalls();

    // The device's language, as a lower-case code such as "ja" or "en".
    void setLanguage(std::string code) { language_ = std::move(code); }
    const std::string& language() const { return language_; }
    bool isJapanese() const { return language_.rfind("ja", 0) == 0; }

private:
    std::map<std::string, Method> methods_;
    std::vector<std::string> calls_;
    std::string language_ = "en";
};

}  // namespace eng
