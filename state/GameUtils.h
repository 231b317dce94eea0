#pragma once
#include <string>
#include <string_view>

namespace corvana::TolvinStudio::Utils {

/// The studio utility library; the game uses only the digest.
class GameUtils {
public:
    /// 32 upper-case hexadecimal digits of the MD5 digest of the text's UTF-8 bytes.
    static std::string GetMD5(std::string_view text);
};

}  // namespace corvana::TolvinStudio::Utils
