// The app data record read from its stored text: any text gives a usable
// record or none (the defaults then), and a record read once is written and
// read back unchanged.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/Log.h"
#include "state/AppData.h"

using namespace corvana;
using TolvinStudio::AppData;
using TolvinStudio::AppDataFields;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto fields = AppData::FromJson(text);
    if (!fields) return 0;
    AppData record;
    static_cast<AppDataFields&>(record) = *fields;
    auto again = AppData::FromJson(record.ToJson());
    fuzz::Require(again.has_value(), "a written record reads back", record.ToJson());
    // The stored text carries the large number only as its decimal text.
    AppDataFields expected = *fields;
    expected.str_stoneNum = std::to_string(expected.stoneNum);
    fuzz::Require(*again == expected, "a record read once round-trips", record.ToJson());
    return 0;
}
