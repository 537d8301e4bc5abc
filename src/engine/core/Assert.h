/*
 * Stops the program when a condition does not hold, after printing the place, the condition's own
 * text and a message to stderr.
 */
#pragma once
// Programmer errors: fail loudly with a message for the caller.
#include <cstdio>
#include <cstdlib>

// The do/while (0) makes the macro one statement, so it takes a semicolon and fits an unbraced
// if/else.
#define ZEL_ASSERT(cond, msg)                                                                          \
    do {                                                                                               \
        if (!(cond)) {                                                                                 \
            std::fprintf(stderr, "%s:%d: assertion failed: %s: %s\n", __FILE__, __LINE__, #cond, msg); \
            std::abort();                                                                              \
        }                                                                                              \
    } while (0)
