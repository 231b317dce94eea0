// Whatever bytes lie in prefs.sqlite3 at launch: the store opens without a
// crash, never loses the bytes (a file it cannot use is kept aside exactly as
// found), and what it reads and saves it reads again after a restart.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

using namespace corvana;
namespace fs = std::filesystem;

namespace {

fs::path dir;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Contents(const PrefStore& s) {
    std::string out;
    for (const auto& k : s.Keys())
        out += k + "=" + std::to_string(s.GetInt(k)) + "/" + std::to_string(s.GetFloat(k)) + "/" + s.GetString(k) + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    // In memory where the system offers it: every input syncs the file.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir = base / ("corvana-fuzz-store-" + std::to_string(::getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path path = dir / "prefs.sqlite3";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << bytes;

    std::string seen;
    {
        PrefStore store(path.string());
        fuzz::Require(store.saving() == PrefStore::Saving::Saved, "a writable folder is always saved to");
        seen = Contents(store);
        store.SetInt("FUZZ_WRITE", 1);
    }
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("prefs.sqlite3.corrupt-", 0) != 0 || name.find("-wal") != std::string::npos) continue;
        ++copies;
        fuzz::Require(ReadAll(e.path()) == bytes, "the file kept aside is the file found");
    }
    fuzz::Require(copies <= 1, "one copy per launch");
    PrefStore again(path.string());
    fuzz::Require(again.GetInt("FUZZ_WRITE") == 1, "a write survives the restart");
    again.DeleteKey("FUZZ_WRITE");
    fuzz::Require(Contents(again) == seen, "what was read is read again", seen);
    return 0;
}
