/*
 * Keeps a table of named functions to call on the host, and logs the name of each call until
 * takeCalls empties the log.
 */
#include "engine/Host.h"

namespace eng {

Host& Host::get() {
    static Host host;
    return host;
}

void Host::define(const std::string& name, Method method) { methods_[name] = std::move(method); }

void Host::undefineAll() { methods_.clear(); }

bool Host::has(const std::string& name) const { return methods_.count(name) != 0; }

HostValue Host::call(const std::string& name, const std::vector<HostValue>& args) {
    // Logged before the lookup, so names without a method appear too; those calls return a default
    // HostValue.
    calls_.push_back(name);
    auto it = methods_.find(name);
    if (it == methods_.end()) return {};
    return it->second(args);
}

bool Host::callBool(const std::string& name, const std::vector<HostValue>& args) {
    HostValue v = call(name, args);
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
}

std::vector<std::string> Host::takeCalls() {
    std::vector<std::string> out;
    out.swap(calls_);
    return out;
}

}  // namespace eng
