#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The version information compiled into the program, read the way the About box reads it:
// first the translation, then string values under keys formed with it.

// The first translation of the build: language id in the low 16 bits, code page in the high 16.
std::uint32_t VerQueryTranslation();

// The value stored under `key` ("\StringFileInfo\040904b0\ProductVersion" and the like), or
// nothing when the build carries no such entry.
std::optional<std::string_view> VerQueryValue(std::string_view key);

// "\StringFileInfo\<language><code page>\<name>" for the given translation, each half as four
// lower-case hexadecimal digits.
std::string StringFileInfoKey(std::uint32_t translation, std::string_view name);
