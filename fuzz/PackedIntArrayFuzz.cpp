// Int-array preferences: any text decodes to a list or to nothing, never
// anything else; a decoded list encodes back to a text of the same length
// that decodes to it; and any list of ints survives encoding.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/PrefStore.h"

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> decoded = PackedIntArray::Decode(text);
    if (!decoded.empty()) {
        const std::string encoded = PackedIntArray::Encode(decoded);
        fuzz::Require(encoded.size() == text.size(), "a decoded text re-encodes to its own length", text);
        fuzz::Require(PackedIntArray::Decode(encoded) == decoded, "a decoded list round-trips", text);
    }
    // The same bytes read as ints, the other way round.
    std::vector<int> values(size / sizeof(int));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(int));
    fuzz::Require(PackedIntArray::Decode(PackedIntArray::Encode(values)) == values, "any list round-trips");
    return 0;
}
