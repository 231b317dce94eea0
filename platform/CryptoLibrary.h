#pragma once
// OpenSSL's libcrypto, opened on first use: the digests and random bytes of
// the back-end and the MD5 helper. A headless match needs none of them.
// Included by that code instead of OpenSSL's headers.
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/LazyLibrary.h"

namespace corvana {

inline constinit LazyLibrary gCryptoLibrary{"libcrypto.so.3"};

CORVANA_LAZY_FUNCTION(gCryptoLibrary, EVP_Digest)
CORVANA_LAZY_FUNCTION(gCryptoLibrary, EVP_md5)
CORVANA_LAZY_FUNCTION(gCryptoLibrary, EVP_sha256)
CORVANA_LAZY_FUNCTION(gCryptoLibrary, RAND_bytes)

}  // namespace corvana
