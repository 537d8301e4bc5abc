#pragma once
// Opening a web address on desktop: only http and https, well-formed, with no control characters or
// blanks; the opener runs through posix_spawnp with an argument vector (never a shell) and is reaped.
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace zel {

// Ok when `address` may be handed to the opener; otherwise the error says what is wrong with it.
Status CheckWebAddress(const std::string& address);
// Percent-encodes a query value (everything but unreserved characters).
std::string PercentEncode(const std::string& value);
// The argument vector for the opener: {program, address}.
std::vector<std::string> OpenerArguments(const std::string& program, const std::string& address);
// Checks the address and starts `program` with it; an error (logged) when refused or the program is missing.
Status SpawnOpener(const std::string& program, const std::string& address);
// Waits for finished openers without blocking (the desktop platform calls it every frame and at exit);
// gives how many of those it reaped could not open their address (exit status not 0, or killed).
int ReapOpeners();
// How many started openers have not been reaped yet.
int PendingOpeners();

}  // namespace zel
