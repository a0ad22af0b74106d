/*
 * Advances by at most one command per Update, erasing the finished head before Execute starts its
 * successor.
 */
#include "gameplay/SequenceCommand.h"

namespace merrowin {

void SequenceCommand::Execute() {
    if (!mCommandList.empty()) mCommandList.front()->Execute();
}

void SequenceCommand::Update() {
    if (mCommandList.empty()) return;
    if (!mCommandList.front()->IsCompleted()) return;
    mCommandList.erase(mCommandList.begin());
    Execute();
}

} // namespace merrowin
