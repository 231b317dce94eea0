/*
 * Keeps one maker per path together with the asset it built, so later loads of the right type
 * share the first result.
 */
#include "platform/Resources.h"

#include <map>

namespace corvana {

namespace {

struct Entry {
    std::type_index type;
    Resources::Maker maker;
    std::shared_ptr<void> loaded;
};

std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> registry;
    return registry;
}

}  // namespace

void Resources::RegisterRaw(const std::string& path, std::type_index type, Maker maker) {
    // Registering a path again also drops its cached asset, so the next load runs the new maker.
    Registry().insert_or_assign(path, Entry{type, std::move(maker), nullptr});
}

std::shared_ptr<void> Resources::LoadRaw(const std::string& path, std::type_index type) {
    auto it = Registry().find(path);
    if (it == Registry().end() || it->second.type != type) return nullptr;
    // A maker that returned null is run again on the next load.
    if (!it->second.loaded) it->second.loaded = it->second.maker();
    return it->second.loaded;
}

bool Resources::Has(const std::string& path) { return Registry().count(path) != 0; }

}  // namespace corvana
