#pragma once
#include <string>
#include <string_view>

namespace corvana {

/// MD5 digest of the text's bytes as 32 upper-case hexadecimal digits, each
/// byte high nibble first ("" gives D41D8CD98F00B204E9800998ECF8427E).
std::string Md5Hex(std::string_view text);

}  // namespace corvana
