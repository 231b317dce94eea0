/*
 * Holds back screen openings while a marked child screen is active. Nothing here drains the queue
 * when a screen closes: ShowQueueActionScreens has to be called, and each call runs at most one
 * opening, without checking for an open screen.
 */
#include "online/QueueManager.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace corvana {

bool QueueManager::ChekScreen() const {
    for (ScreensType* s : gameObject().GetComponentsInChildren<ScreensType>(true))
        if (s->gameObject().activeSelf()) return true;
    return false;
}

void QueueManager::AddQueueOPenScreen(QueueOPenScreen awakeCallBack) {
    if (!ChekScreen()) {
        if (awakeCallBack.action) awakeCallBack.action();
        return;
    }
    const bool queued = std::any_of(openScreenQueue.begin(), openScreenQueue.end(),
                                    [&](const QueueOPenScreen& q) { return q._state == awakeCallBack._state; });
    // A second opening of a kind already waiting is dropped; the first one's action stays.
    if (!queued) openScreenQueue.push_back(std::move(awakeCallBack));
}

void QueueManager::AddQueueOPenScreen(QueueOPenScreen awakeCallBack, std::function<void()> returnCallBack) {
    Log::Write("打开宝箱前");
    if (ChekScreen()) {
        Log::Write("是否调用宝箱");
        if (returnCallBack) returnCallBack();
        return;
    }
    if (awakeCallBack.action) awakeCallBack.action();
}

void QueueManager::ShowQueueActionScreens() {
    if (openScreenQueue.empty()) return;
    // Taken off the queue before it runs, so an action that calls back into the manager finds the
    // queue already advanced.
    QueueOPenScreen first = std::move(openScreenQueue.front());
    openScreenQueue.pop_front();
    if (first.action) first.action();
}

}  // namespace corvana
