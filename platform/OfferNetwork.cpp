/*
 * Plays the part of an ad network inside the process: scripted results go into one shared state,
 * and requests made through placements turn into events for the registered handlers. Events pass
 * through Emit, which posts them to the current engine instead of calling handlers directly. The
 * state also records what was asked and shown, so it can be checked afterwards.
 */
#include "platform/OfferNetwork.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

OfferNetwork::State& OfferNetwork::S() {
    static State state;
    return state;
}

void OfferNetwork::Reset() {
    // The generation outlives the wipe so that events still queued can be told apart: one posted
    // in generation 4 finds 5 after a Reset and is dropped.
    const unsigned long generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

// Events arrive on the main thread on a later frame, to every listener set.
template <class F>
void OfferNetwork::Emit(F&& call, int frames) {
    if (!Engine::HasCurrent()) {
        Log::Write("OfferNetwork: no engine to report on; event dropped");
        return;
    }
    const unsigned long generation = S().generation;
    Engine::Current().Post([generation, call = std::forward<F>(call)] {
        if (S().generation != generation) return;
        // Iterates over a copy, since a handler may call AddHandlers or Reset and change the
        // vector during the loop.
        const auto handlers = S().handlers;
        for (const Handlers& h : handlers) call(h);
    }, frames);
}

void OfferNetwork::AddHandlers(Handlers handlers) { S().handlers.push_back(std::move(handlers)); }
int OfferNetwork::HandlerSets() { return static_cast<int>(S().handlers.size()); }

OfferNetwork::PlacementPtr OfferNetwork::CreatePlacement(const std::string& name) {
    S().created.push_back(name);
    return std::make_shared<Placement>(name);
}

void OfferNetwork::GetCurrencyBalance() {
    ++S().balanceRequests;
    const int credit = S().pendingCredit;
    if (credit == 0) return;
    // Cleared as it is reported, so the same gold is not reported by the next request.
    S().pendingCredit = 0;
    Emit([credit](const Handlers& h) {
        if (h.earnedCurrency) h.earnedCurrency("GOLD", credit);
    });
}

void OfferNetwork::Connect(bool success) {
    Emit([success](const Handlers& h) {
        if (success && h.connectSuccess) h.connectSuccess();
        if (!success && h.connectFailure) h.connectFailure();
    });
}

void OfferNetwork::SetContentAvailable(const std::string& placement, bool available) {
    // This affects later requests only; content already loaded stays ready until it is shown.
    if (available)
        S().available.insert(placement);
    else
        S().available.erase(placement);
}

void OfferNetwork::ScriptDismissEarly(const std::string& placement) { ++S().dismissEarly[placement]; }
// Credits add up until a balance request: 50 and then 30 arrive as one event of 80.
void OfferNetwork::CreditCurrency(int amount) { S().pendingCredit += amount; }

void OfferNetwork::SendRewardRequest(const std::string& placement, const std::string& itemId, int amount) {
    Emit([p = Placement(placement), itemId, amount](const Handlers& h) {
        if (h.rewardRequest) h.rewardRequest(p, itemId, amount);
    });
}

const std::vector<std::string>& OfferNetwork::CreatedPlacements() { return S().created; }
const std::vector<std::string>& OfferNetwork::ContentRequests() { return S().requests; }
const std::vector<std::string>& OfferNetwork::Shown() { return S().shown; }
int OfferNetwork::BalanceRequests() { return S().balanceRequests; }

void OfferNetwork::Placement::RequestContent() {
    State& s = S();
    // Recorded before the availability check, so requests that get no content, and hence no event,
    // are listed too.
    s.requests.push_back(name_);
    if (!s.available.count(name_)) return;
    s.loaded.insert(name_);
    Emit([p = *this](const Handlers& h) {
        if (h.contentReady) h.contentReady(p);
    });
}

bool OfferNetwork::Placement::IsContentReady() const { return S().loaded.count(name_) != 0; }

void OfferNetwork::Placement::ShowContent() {
    State& s = S();
    if (!IsContentReady()) return;
    // Showing uses the content up; another RequestContent must succeed before the placement can
    // show again.
    s.loaded.erase(name_);
    s.shown.push_back(name_);
    bool early = false;
    if (auto it = s.dismissEarly.find(name_); it != s.dismissEarly.end() && it->second > 0) {
        // One scripted dismissal is spent per showing, so two calls to ScriptDismissEarly cut
        // short the next two.
        --it->second;
        early = true;
    }
    Emit([p = *this](const Handlers& h) {
        if (h.contentShown) h.contentShown(p);
    });
    // Posted with a delay of 2 against 1 for contentShown, so the end of a showing comes after its
    // start. The placement is captured by value and need not outlive the call.
    Emit([p = *this, early](const Handlers& h) {
        if (!early && h.videoCompleted) h.videoCompleted(p);
        if (h.contentDismissed) h.contentDismissed(p);
    }, 2);
}

}  // namespace corvana
