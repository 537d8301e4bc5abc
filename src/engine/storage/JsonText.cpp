/*
 * Checks the nesting of JSON text before parsing it and, for text that fails, finds where the
 * fault lies. Parse runs Depth over the raw text first and builds a value only when the nesting is
 * within the limit, turning exceptions into errors. Locate is a separate pass that builds no
 * value: it streams the text through Tracker, which stops at the fault with the enclosing levels
 * still on its stack, then joins their names into a path.
 */
#include "engine/storage/JsonText.h"

#include <algorithm>
#include <vector>

namespace zel::jsontext {

// Unmatched closing brackets never take the count below zero. For [{"a":[1]}] the count goes 1, 2,
// 3 and the result is 3.
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return deepest;
}

Result<nlohmann::json> Parse(std::string_view text, int maxDepth) {
    if (Depth(text) > maxDepth) return Error{"nested deeper than " + std::to_string(maxDepth) + " levels", {}};
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Error{e.what(), {}};
    } catch (const std::exception& e) {
        // Out of memory and the like: still a file that cannot be read, not the end of the game.
        return Error{e.what(), {}};
    }
}

namespace {
// Follows the nesting of the text without keeping any value: a stack of open arrays and objects, each
// object with its last key and its "name" once seen.
class Tracker : public nlohmann::json_sax<nlohmann::json> {
public:
    struct Level {
        bool object = false;
        std::string key, name;
    };
    std::vector<Level> stack;
    bool failed = false;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t& s) override {
        if (!stack.empty() && stack.back().object && stack.back().key == "name") stack.back().name = s;
        return Value();
    }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& k) override {
        stack.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        // Returning false ends the parse without any closing calls, so the stack keeps the levels
        // open at the fault.
        failed = true;
        return false;
    }

private:
    bool Value() { return true; }
    bool Open(bool object) {
        // The same limit as Parse's default: a 257th open level is refused.
        if (static_cast<int>(stack.size()) >= kMaxDepth) {
            failed = true;
            return false;
        }
        stack.push_back({object, "", ""});
        return true;
    }
    bool Close() {
        stack.pop_back();
        // The value under the parent's key is complete, so a later fault in the parent is not
        // blamed on it.
        if (!stack.empty() && stack.back().object) stack.back().key.clear();
        return true;
    }
};
}  // namespace

Where Locate(std::string_view text) {
    Tracker t;
    try {
        nlohmann::json::sax_parse(text, &t);
    } catch (const std::exception&) {
        t.failed = true;
    }
    Where w;
    if (!t.failed) return w;
    // Outermost level first, so a deeper key replaces an outer one: a fault at x in
    // {"name":"A","children":[{"name":"B","x":? gives names A/B and key x.
    for (const auto& level : t.stack) {
        if (!level.object) continue;
        if (!level.name.empty()) w.names += (w.names.empty() ? "" : "/") + level.name;
        if (!level.key.empty()) w.key = level.key;
    }
    return w;
}

}  // namespace zel::jsontext
