#pragma once

#include "gameplay/ICommand.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace merrowin {

// The level's runner: steps every held command once per frame, in the order enqueued, and drops each
// as soon as it reports completion. Commands are shared: the controller may keep a command it also
// hands to the runner.
class ParallelCommand final : public ICommand {
public:
    // Holds the command; starting it is the caller's job.
    void Enqueue(std::shared_ptr<ICommand> command) { mCommandList.push_back(std::move(command)); }
    std::size_t Count() const { return mCommandList.size(); }
    // Held commands of class T.
    template <class T> std::size_t CountOf() const {
        std::size_t count = 0;
        for (const auto& command : mCommandList)
            if (dynamic_cast<const T*>(command.get())) ++count;
        return count;
    }

    void Execute() override {}
    bool IsCompleted() override { return mCommandList.empty(); }
    // A command enqueued during the pass lands behind the index and is stepped in the same pass.
    // An exception from a command leaves the ones after it unstepped this frame.
    void Update() override;

private:
    std::vector<std::shared_ptr<ICommand>> mCommandList;
};

} // namespace merrowin
