#pragma once

#include "engine/save/SaveCodec.h"
#include "engine/save/SaveSettings.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace merrowin::engine {

class Engine;

// The key-value save store: whole JSON values under keys, one file per SaveSettings, in the data folder.
//
// Every write goes to a temporary file (created afresh, never through a link) that is flushed to disk
// and renamed over the old one, and the folder is synced after the rename, so a file is always either
// the old or the new version. The version replaced is kept as "<file>.bak". A file that cannot be read
// (damaged, truncated, wrong password) is renamed to "<file>.unreadable-<time>", never deleted; the
// backup then takes its place when it reads, and so it does for a file that is missing while its
// backup is there; otherwise the store starts that file empty. Reads that discover a damaged file with
// no good backup throw SaveFileError once.
//
// The sealed files of a folder written under one password share one salt: the salt of the first of
// them read in the run, else a new one when the first is written. So a run derives one key per
// password. A file sealed with a salt of its own (written by an earlier build) still reads, and takes
// the folder's salt when it is next written; nothing else of the format changes.
//
// Two ways of writing. Direct (the default, and whenever no game runs): Save writes the file before it
// returns and throws SaveFileError when it cannot. Write-behind (the game, see WriteBehind): Save changes
// the file's values in memory only; at the end of each frame the files changed in it are handed to a
// writer thread as one batch (each written, synced and renamed in turn, the folder synced once after
// the last rename), and Commit waits until they are on disk. A write that fails there is logged and
// reported to the failure handler on the game's thread, the values stay in memory and the next change
// tries again: a failing disk never stops the game.
class SaveFile {
public:
    // Player data lives here; created on the first write. Until it is set, every operation throws
    // SaveFileError, so nothing lands in a folder nobody chose.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();
    // The file behind the settings; throws std::invalid_argument for a name that leaves the folder.
    static std::filesystem::path PathOf(const SaveSettings& settings);

    static void Save(const std::string& key, nlohmann::json value, const SaveSettings& settings = {});
    // The stored value, or nullopt when the key is absent.
    static std::optional<nlohmann::json> Load(const std::string& key, const SaveSettings& settings = {});
    static bool KeyExists(const std::string& key, const SaveSettings& settings = {});
    // Removes the file and its backup (files kept aside stay).
    static void DeleteFile(const SaveSettings& settings = {});
    // Copies the file aside as "<file>.unreadable-<time>" without touching it: for a file that reads but
    // holds a value its owner cannot use. Returns the copy's path (empty when there is no file).
    static std::filesystem::path KeepAside(const SaveSettings& settings = {});
    // Puts the backup in the file's place when the backup reads, keeping the backup as it is: for a file
    // that reads but holds a value its owner cannot use (keep that aside first). False when there is no
    // readable backup (an unreadable one is then kept aside).
    static bool RestoreBackup(const SaveSettings& settings = {});
    // Moves the backup aside as "<file>.bak.unreadable-<time>", so that a record started afresh cannot
    // replace it. Returns its new path (empty when there is no backup).
    static std::filesystem::path KeepBackupAside(const SaveSettings& settings = {});

    // Starts deriving the key of a sealed file in the background, so that its first read later in the
    // start-up does not wait for it. Does nothing for a plain or missing file.
    static void PrepareKey(const SaveSettings& settings);

    // Write-behind until `engine` shuts down (which commits and returns to direct writing). Does nothing
    // when it is on already.
    static void WriteBehind(Engine& engine);
    static bool IsWritingBehind();
    // While held (holds nest), the end of a frame hands nothing to the writer: the changes made during
    // the start-up chain are written once, when it releases. Commit writes also while held.
    static void HoldWrites();
    static void ReleaseWrites();
    // Hands every changed file to the writer now (unless held) and reports failures that came back.
    static void Flush();
    // Writes every changed file and returns once all are on disk: call it right after a change that must
    // survive the process being killed (a purchase, a level result). Direct writing: nothing is pending.
    static void Commit();
    // Called on the game's thread with the message of every write that failed, after it is logged.
    static void SetWriteFailureHandler(std::function<void(const std::string&)> handler);

    // For tests of failing disks: asked before each write of a file, on the thread that writes it; a
    // non-zero errno (ENOSPC, EROFS…) fails that write as the disk would. Null: no fault.
    static void SetWriteFault(std::function<int(const std::filesystem::path&)> fault);
};

} // namespace merrowin::engine
