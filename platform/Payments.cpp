/*
 * Each purchase settles its result at once, from the product's scripted queue or else the default,
 * and posts it to the current engine to reach the callback later. A generation number ties a
 * posted answer to the state it was asked under.
 */
#include "platform/Payments.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

Payments::State& Payments::S() {
    static State state;
    return state;
}

void Payments::Reset() {
    // Read before the state is replaced: State{} puts the number back to 0, which could match an
    // answer still waiting.
    const unsigned long generation = S().generation + 1;
    S() = State{};
    // Answers of the old state still in flight are dropped.
    S().generation = generation;
}

void Payments::SetDefaultResult(Result result) { S().defaultResult = result; }
void Payments::ScriptResult(const std::string& productId, Result result) { S().scripted[productId].push_back(result); }
void Payments::SetPriceText(const std::string& productId, const std::string& text) { S().prices[productId] = text; }
// Zero and negative counts become 1.
void Payments::SetResultDelayFrames(int frames) { S().delayFrames = frames < 1 ? 1 : frames; }
const std::vector<std::string>& Payments::Requests() { return S().requests; }

std::string Payments::PriceText(const std::string& productId) {
    auto it = S().prices.find(productId);
    return it != S().prices.end() ? it->second : std::string();
}

void Payments::Purchase(const std::string& productId, Callback callback) {
    State& s = S();
    s.requests.push_back(productId);
    Result result = s.defaultResult;
    // A used-up queue stays in the map, so it is checked for emptiness before front().
    if (auto it = s.scripted.find(productId); it != s.scripted.end() && !it->second.empty()) {
        result = it->second.front();
        it->second.pop_front();
    }
    // By now the request is recorded and a scripted result used up, even though the answer is a
    // refusal.
    if (!Engine::HasCurrent()) {
        Log::Write("Payments.Purchase(", productId, "): no engine to answer on; refused");
        if (callback) callback(Result::Refused);
        return;
    }
    Log::Write("Payments.Purchase(", productId, "): ", result == Result::Confirmed ? "confirmed" : "refused",
               " by the local store");
    // Copied, because Reset overwrites the state s refers to.
    const unsigned long generation = s.generation;
    Engine::Current().Post([result, generation, callback = std::move(callback)] {
        if (S().generation != generation) return;
        if (callback) callback(result);
    }, s.delayFrames);
}

}  // namespace corvana
