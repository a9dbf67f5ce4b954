#pragma once

// UTF-16 text (the calculator's) as UTF-8 (the C library's, a terminal's).

#include <string>
#include <string_view>

namespace earth {

// Unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);

}  // namespace earth
