#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace corvana {

/// The local stand-in of the offer-wall and placement ad network. The game
/// registers handlers, creates named placements, asks for content and shows
/// it; the network answers through the handlers on later frames. What the
/// network would do (connect, have content, finish a video, credit gold) is
/// set here; nothing connects unless told to. One process-wide state; tests
/// Reset it.
class OfferNetwork {
public:
    class Placement {
    public:
        explicit Placement(std::string name) : name_(std::move(name)) {}
        const std::string& GetName() const { return name_; }
        void RequestContent();
        bool IsContentReady() const;
        /// Shows the content when ready: shown, then (on a later frame) the
        /// video's completion when it played to the end, then dismissed.
        void ShowContent();

    private:
        std::string name_;
    };
    using PlacementPtr = std::shared_ptr<Placement>;

    /// The network's events. A video placement reports its completion before
    /// it is dismissed only when it played to the end.
    struct Handlers {
        std::function<void()> connectSuccess;
        std::function<void()> connectFailure;
        std::function<void(const std::string& currency, int amount)> earnedCurrency;
        std::function<void(const Placement&)> contentReady;
        std::function<void(const Placement&)> contentShown;
        std::function<void(const Placement&)> videoCompleted;
        std::function<void(const Placement&)> contentDismissed;
        std::function<void(const Placement&, const std::string& itemId, int amount)> rewardRequest;
    };
    /// Adds a listener set; every set added hears every event.
    static void AddHandlers(Handlers handlers);
    static int HandlerSets();

    static PlacementPtr CreatePlacement(const std::string& name);
    /// Reports gold credited since the last call through earnedCurrency.
    static void GetCurrencyBalance();

    // ---- what the network does (tests and tools) ----
    static void Reset();
    /// Reports a connection result to the handlers on a later frame.
    static void Connect(bool success);
    static void SetContentAvailable(const std::string& placement, bool available);
    /// The next showing of the placement ends early (dismissed, not completed).
    static void ScriptDismissEarly(const std::string& placement);
    /// Gold earned on the offer wall, reported at the next balance request.
    static void CreditCurrency(int amount);
    /// A reward request for an item, delivered on a later frame.
    static void SendRewardRequest(const std::string& placement, const std::string& itemId, int amount);

    // ---- what the game asked ----
    static const std::vector<std::string>& CreatedPlacements();
    static const std::vector<std::string>& ContentRequests();
    static const std::vector<std::string>& Shown();
    static int BalanceRequests();

private:
    struct State {
        std::vector<Handlers> handlers;
        std::set<std::string> available;
        std::set<std::string> loaded;
        std::map<std::string, int> dismissEarly;
        int pendingCredit = 0;
        std::vector<std::string> created, requests, shown;
        int balanceRequests = 0;
        unsigned long generation = 0;
    };
    static State& S();
    template <class F>
    static void Emit(F&& call, int frames = 1);
};

}  // namespace corvana
