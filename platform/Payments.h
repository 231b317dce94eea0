#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvana {

/// The local stand-in for the platform's store: a purchase of a product is
/// confirmed or refused once, on a later frame, and no money moves. The game
/// grants and records a product only on a confirmation. What the store would
/// answer is set here (tests script it); the requests are recorded. One
/// process-wide state; tests Reset it.
class Payments {
public:
    enum class Result { Confirmed, Refused };
    using Callback = std::function<void(Result)>;

    /// Asks the store to sell the product. The answer arrives on a later frame
    /// through the current engine; without an engine it is refused at once.
    static void Purchase(const std::string& productId, Callback callback);
    /// The price text the store shows for a product ("" when it has none).
    static std::string PriceText(const std::string& productId);

    static void Reset();
    /// The answer when nothing is scripted for a product (Confirmed unless set).
    static void SetDefaultResult(Result result);
    /// The next purchases of the product answer these, in order.
    static void ScriptResult(const std::string& productId, Result result);
    static void SetPriceText(const std::string& productId, const std::string& text);
    /// Frames between a purchase and its answer (at least 1).
    static void SetResultDelayFrames(int frames);

    /// Every product asked for, in order.
    static const std::vector<std::string>& Requests();

private:
    struct State {
        Result defaultResult = Result::Confirmed;
        std::map<std::string, std::deque<Result>> scripted;
        std::map<std::string, std::string> prices;
        int delayFrames = 1;
        std::vector<std::string> requests;
        unsigned long generation = 0;
    };
    static State& S();
};

}  // namespace corvana
