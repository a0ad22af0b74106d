#pragma once

#include "gameplay/ICommand.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace merrowin {

// Runs its commands one after another, head first.
class SequenceCommand final : public ICommand {
public:
    SequenceCommand() { mCommandList.reserve(5); }

    void Enqueue(std::shared_ptr<ICommand> command) { mCommandList.push_back(std::move(command)); }
    std::size_t Count() const { return mCommandList.size(); }

    // Starts the head, if any.
    void Execute() override;
    bool IsCompleted() override { return mCommandList.empty(); }
    // Polls the head only (its own step is not called); once it completes, starts the next.
    void Update() override;

private:
    std::vector<std::shared_ptr<ICommand>> mCommandList;
};

} // namespace merrowin
