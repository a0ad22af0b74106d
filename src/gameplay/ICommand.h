#pragma once

namespace merrowin {

// A piece of timed in-level work. Its creator calls Execute once; the runner then calls Update once per
// frame and drops the command on the first frame IsCompleted is true. The game's commands leave Update
// empty: their tweens and delayed calls set what IsCompleted reports.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual bool IsCompleted() = 0;
    virtual void Update() = 0;
};

} // namespace merrowin
