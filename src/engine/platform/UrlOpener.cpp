/*
 * Checks web addresses and starts an external program to open them, without waiting for it to end.
 * SpawnOpener records each started child's pid in a shared list, and ReapOpeners later collects
 * its exit status and drops the pid. ReapOpeners has to be called repeatedly, or finished children
 * stay behind as zombies. The list has no lock.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

// POSIX leaves this declaration to the program; the opener inherits the environment through it.
extern char** environ;

namespace zel {

namespace {
std::vector<pid_t>& Pending() {
    static std::vector<pid_t> p;
    return p;
}

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

Status CheckWebAddress(const std::string& address) {
    auto fail = [&](const std::string& why) { return Status(Error{why, address}); };
    if (address.empty()) return fail("the address is empty");
    if (address.size() > 2048) return fail("the address is too long");
    for (size_t i = 0; i < address.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        // This test must come before strchr below, which would match a zero byte against the
        // string's own terminator.
        if (c < 0x21 || c > 0x7e) return fail("the address holds a control character, a blank or a non-ASCII byte");
        // Characters that are never part of a well-formed address (they must be percent-encoded).
        if (std::strchr("\"<>\\^`{|}", c)) return fail(std::string("the address holds '") + static_cast<char>(c) + "'");
        // The length test comes first so that both digits exist before they are read: "%4" at the
        // very end is refused, "%41" passes.
        if (c == '%' && (i + 2 >= address.size() || !IsHex(address[i + 1]) || !IsHex(address[i + 2])))
            return fail("the address holds a '%' that is not followed by two hex digits");
    }
    std::string lower = Lower(address);
    size_t rest;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return fail("only http and https addresses are opened");
    size_t end = address.find_first_of("/?#", rest);
    std::string host = address.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
    if (host.empty()) return fail("the address has no host");
    // A colon is let through for a port, while '@' is refused, so an address with user details
    // before the host does not pass.
    for (char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != ':')
            return fail("the address's host holds '" + std::string(1, c) + "'");
    return {};
}

std::string PercentEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned so that bytes above 127 index the hex table correctly: a blank (0x20)
    // becomes "%20", and a two-byte UTF-8 letter becomes two escapes.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::vector<std::string> OpenerArguments(const std::string& program, const std::string& address) {
    return {program, address};
}

Status SpawnOpener(const std::string& program, const std::string& address) {
    if (Status checked = CheckWebAddress(address); !checked) {
        Log::Error("not opening the address: " + checked.error().text);
        return checked;
    }
    ReapOpeners();
    auto args = OpenerArguments(program, address);
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must stay alive and unchanged until the
    // spawn call returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, which is why strerror gets rc and not errno.
    if (rc != 0) {
        const std::string why =
            "cannot open " + address + ": the opener '" + program + "' could not start (" + std::strerror(rc) + ")";
        Log::Warn(why);
        return Error{why, address};
    }
    Pending().push_back(pid);
    Log::Info("opening " + address);
    return {};
}

int ReapOpeners() {
    auto& p = Pending();
    int failed = 0;
    std::erase_if(p, [&](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) ++failed;
        // A result of 0 means still running and keeps the pid; ECHILD means there is no such child
        // to wait for, so the pid is dropped without counting as failed.
        return r == pid || (r < 0 && errno == ECHILD);
    });
    if (failed > 0) Log::Warn("an address opener ended without opening its address");
    return failed;
}

int PendingOpeners() { return static_cast<int>(Pending().size()); }

}  // namespace zel
