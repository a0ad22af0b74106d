#include "gameplay/ParallelCommand.h"

namespace merrowin {

void ParallelCommand::Update() {
    std::size_t index = 0;
    while (index < mCommandList.size()) {
        // The command itself, not its slot: the step may enqueue and so move the list.
        ICommand& command = *mCommandList[index];
        command.Update();
        if (command.IsCompleted())
            mCommandList.erase(mCommandList.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}

} // namespace merrowin
