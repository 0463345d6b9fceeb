#pragma once

#include <string_view>

// The version information of the build, generated from the project's version and description:
// what the About box and --version show.
extern const std::string_view kFileDescription; // "Chinese Chess Game"
extern const std::string_view kProductVersion; // "1.00.004" for version 1.0.0.4
extern const std::string_view kLegalCopyright; // "Copyright (C) 2026"
