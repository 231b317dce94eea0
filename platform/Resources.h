#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace corvana {

/// The resource loader by path. The game's assets are made in code: each
/// kind registers a maker under its path, and a load builds the asset on
/// first use and keeps it for the run. A path with nothing registered, or
/// registered as another type, loads nothing.
class Resources {
public:
    using Maker = std::function<std::shared_ptr<void>()>;

    template <class T>
    static void Register(const std::string& path, std::function<std::shared_ptr<T>()> maker) {
        RegisterRaw(path, std::type_index(typeid(T)), [maker = std::move(maker)]() -> std::shared_ptr<void> {
            return maker();
        });
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadRaw(path, std::type_index(typeid(T))));
    }
    static bool Has(const std::string& path);

private:
    static void RegisterRaw(const std::string& path, std::type_index type, Maker maker);
    static std::shared_ptr<void> LoadRaw(const std::string& path, std::type_index type);
};

}  // namespace corvana
