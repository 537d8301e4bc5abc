/*
 * Keeps a list of opened files that lie under one root, each once and in first-opened order. Start
 * wipes the previous list and stores the root; Opened brings a path to the same plain form before
 * comparing the two. Stop only ends recording, so Files still returns the list afterwards.
 */
#include "engine/core/AssetLog.h"

#include <set>

namespace zel::AssetLog {

namespace {
struct State {
    bool on = false;
    std::string root;  // with a trailing separator
    std::vector<std::string> files;
    std::set<std::string> seen;
};
State& S() {
    static State s;
    return s;
}

// "a/./b", "a//b" and "a/x/../b" all name a/b: the pack is keyed by the plain relative path.
std::string Normal(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (char c : path) {
        if (c == '/') flush();
        else
            part += c;
    }
    // The last part has no slash after it, so it is flushed here.
    flush();
    std::string out = path.empty() || path[0] != '/' ? "" : "/";
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out;
}
}  // namespace

void Start(const std::string& assetRoot) {
    State& s = S();
    s = State{};
    s.on = true;
    s.root = Normal(assetRoot);
    // The trailing slash keeps a root "/data/a" from matching "/data/ab/x".
    if (s.root.empty() || s.root.back() != '/') s.root += '/';
}

void Stop() { S().on = false; }
bool Recording() { return S().on; }

void Opened(const std::string& file) {
    State& s = S();
    if (!s.on) return;
    std::string path = Normal(file);
    if (path.compare(0, s.root.size(), s.root) != 0 || path.size() == s.root.size()) return;
    std::string relative = path.substr(s.root.size());
    // The set's insert reports whether the path is new; the vector keeps the order.
    if (s.seen.insert(relative).second) s.files.push_back(relative);
}

std::vector<std::string> Files() { return S().files; }

}  // namespace zel::AssetLog
