#pragma once

#include <string>

/// Gives the game one input. Each fuzzing program defines it.
void feed(const std::string& input);

/// Ends the program, which makes the fuzzer keep the input, unless the promise holds.
void require(bool holds, const char* promise);
