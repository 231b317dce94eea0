/*
 * Hashes text through EVP_Digest and spells the 16 digest bytes as 32 hexadecimal digits.
 */
#include "platform/Md5.h"

#include "platform/CryptoLibrary.h"
#include "platform/Log.h"

namespace corvana {

std::string Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1 || size != 16) {
        Log::Line("Md5Hex: EVP_Digest(EVP_md5) failed");
        // Still 32 characters, so the length holds on failure; only the log line tells the two
        // apart.
        return std::string(32, '0');
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(32);
    for (unsigned int i = 0; i < size; ++i) {
        // The byte 0xD4 gives 'D' (13), then '4'.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

}  // namespace corvana
